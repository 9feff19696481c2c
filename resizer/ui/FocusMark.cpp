/*
 * Draws a one-pixel dotted rectangle, saving and restoring the painter so the caller's pen and
 * brush survive.
 */
#include "resizer/ui/FocusMark.h"

#include <QPainter>

namespace resizer {

void drawFocusMark(QPainter &painter, const QRect &rect, const QColor &colour)
{
    painter.save();
    painter.setPen(QPen(colour, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

} // namespace resizer
