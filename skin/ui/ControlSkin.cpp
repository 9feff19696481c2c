#include "skin/ui/ControlSkin.h"

#include <QEvent>

namespace skin {

ControlSkin::ControlSkin(QWidget *widget)
    : m_widget(widget)
{
}

ControlSkin::~ControlSkin() = default;

bool ControlSkin::isHoverEvent(const QEvent *event)
{
    const QEvent::Type type = event->type();
    return type == QEvent::HoverEnter || type == QEvent::HoverLeave || type == QEvent::HoverMove;
}

void ControlSkin::defaultPaint(QEvent *paintEvent)
{
    // Straight to the control's own handler: the event filter that called us
    // is not run a second time.
    if (m_widget)
        static_cast<QObject *>(m_widget.data())->event(paintEvent);
}

} // namespace skin
