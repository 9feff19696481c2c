#include "skin/ui/ListFrameSkin.h"

#include "skin/core/FrameColours.h"

#include <QEvent>
#include <QPainter>

namespace skin {

ListFrameSkin::ListFrameSkin(QWidget *list, std::function<void()> closed)
    : ControlSkin(list)
    , m_closed(std::move(closed))
{
}

bool ListFrameSkin::handle(QEvent *event)
{
    if (event->type() == QEvent::Hide && m_closed) {
        m_closed();
        return false;
    }
    if (event->type() != QEvent::Paint)
        return false;
    defaultPaint(event);
    QPainter painter(widget());
    painter.setPen(QColor::fromRgb(frameColour(widget()->isEnabled())));
    painter.drawRect(widget()->rect().adjusted(0, 0, -1, -1));
    painter.setPen(Qt::white);
    painter.drawRect(widget()->rect().adjusted(1, 1, -2, -2));
    return true;
}

} // namespace skin
