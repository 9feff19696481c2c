#include "resizer/ui/PictureButton.h"

#include "resizer/ui/FocusMark.h"

#include <QKeyEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace resizer {

bool isEnterKey(const QKeyEvent *event)
{
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && !(event->modifiers() & ~Qt::KeypadModifier);
}

PictureButton::PictureButton(const QIcon &picture, const QString &name, QWidget *parent)
    : QToolButton(parent)
{
    setIcon(picture);
    setIconSize(QSize(16, 16));
    setAutoRaise(true);
    setToolTip(name);
    setAccessibleName(name);
    setFocusPolicy(Qt::TabFocus);
}

void PictureButton::keyPressEvent(QKeyEvent *event)
{
    if (isEnterKey(event)) {
        if (!event->isAutoRepeat())
            animateClick();
        event->accept();
        return;
    }
    QToolButton::keyPressEvent(event);
}

void PictureButton::paintEvent(QPaintEvent *)
{
    // The style's own focus look is left out (some styles show none, others
    // a coloured one); the dotted frame below is the same everywhere.
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.state &= ~QStyle::State_HasFocus;
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    if (hasFocus())
        drawFocusMark(painter, rect(), palette().color(QPalette::WindowText));
}

} // namespace resizer
