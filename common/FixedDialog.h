#pragma once

#include <QColor>
#include <QSize>
#include <QString>

class QWidget;

namespace common {

// Makes a window one of the suite's small fixed-size dialogs (About windows,
// progress, adding a page): a caption with a close button only, the given
// client size in pixels, filled with the given colour.
void setUpFixedDialog(QWidget *dialog, const QString &objectName, const QString &caption, QSize clientSize,
    const QColor &background);

} // namespace common
