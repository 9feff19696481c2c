#pragma once

#include <QString>

class QWidget;

namespace common {

// A modal warning (warning icon, OK) titled with the application's name.
void showWarning(QWidget *parent, const QString &text);

// A modal Yes/No question titled with the application's name; true for Yes.
bool askYesNo(QWidget *parent, const QString &text);

} // namespace common
