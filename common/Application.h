#pragma once

#include <QString>

class QApplication;
class QWidget;

namespace common {

// Gives the application its name, the title its message boxes carry, and the
// suite's look: the Fusion style, so every program looks the same everywhere.
void setUpApplication(QApplication &app, const QString &name, const QString &title);

// The title given to setUpApplication (message boxes use it).
QString applicationTitle();

// Places a top-level window in the middle of the primary screen's work area.
void centreOnScreen(QWidget *window);

} // namespace common
