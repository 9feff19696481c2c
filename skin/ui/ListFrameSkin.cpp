#include "skin/ui/ListFrameSkin.h"

#include "skin/core/Drawing.h"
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
    const QRect outer = widget()->rect();
    FrameBox(painter, outer, QColor::fromRgb(frameColour(widget()->isEnabled())));
    FrameBox(painter, outer.adjusted(1, 1, -1, -1), QColor::fromRgb(WhiteColour));
    return true;
}

} // namespace skin
