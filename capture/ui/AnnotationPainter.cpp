#include "capture/ui/AnnotationPainter.h"

#include "capture/core/Arrow.h"
#include "capture/core/Geometry.h"
#include "common/Units.h"

#include <QPainter>

#include <algorithm>

namespace capture {

void paintStroke(QPainter &painter, Tool tool, QPointF start, QPointF end, const QColor &colour)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(colour, 1));
    painter.setBrush(Qt::NoBrush);
    const int x1 = common::roundHalfEven(start.x()), y1 = common::roundHalfEven(start.y());
    const int x2 = common::roundHalfEven(end.x()), y2 = common::roundHalfEven(end.y());
    const int l = std::min(x1, x2), t = std::min(y1, y2), r = std::max(x1, x2), b = std::max(y1, y2);
    switch (tool) {
    case Tool::Rectangle:
        // Both corners belong to the outline.
        painter.drawRect(l, t, r - l, b - t);
        break;
    case Tool::Ellipse:
        // The bounding box leaves out its right and bottom edge, as the
        // system's ellipse does.
        if (r - l >= 2 && b - t >= 2)
            painter.drawEllipse(QRect(l, t, r - l - 1, b - t - 1));
        break;
    case Tool::Arrow:
        if (const auto lines
            = Arrow(float(start.x()), float(start.y()), float(end.x()), float(end.y()), 10)) {
            // Lines run between whole pixels, as the system's line drawing did.
            for (const QLineF &line : *lines)
                painter.drawLine(common::roundHalfEven(line.x1()), common::roundHalfEven(line.y1()),
                    common::roundHalfEven(line.x2()), common::roundHalfEven(line.y2()));
        }
        break;
    default:
        break;
    }
    painter.restore();
}

} // namespace capture
