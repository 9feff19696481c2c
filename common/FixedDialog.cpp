/*
 * Sets the name, the caption and a fixed size, plus window flags that leave only a caption and a
 * close button. The palette's Window colour fills the background because auto-fill is turned on.
 */
#include "common/FixedDialog.h"

#include <QPalette>
#include <QWidget>

namespace common {

void setUpFixedDialog(QWidget *dialog, const QString &objectName, const QString &caption, QSize clientSize,
    const QColor &background)
{
    dialog->setObjectName(objectName);
    dialog->setWindowTitle(caption);
    dialog->setWindowFlags(
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog->setFixedSize(clientSize);
    dialog->setAutoFillBackground(true);
    QPalette palette = dialog->palette();
    palette.setColor(QPalette::Window, background);
    dialog->setPalette(palette);
}

} // namespace common
