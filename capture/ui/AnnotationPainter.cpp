#include "capture/ui/AnnotationPainter.h"

#include "capture/core/Arrow.h"
#include "capture/core/Geometry.h"
#include "common/Units.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace capture {

namespace {
// Text on the counter: white on dark colours, black on light ones.
QColor counterText(const QColor &fill)
{
    return qGray(fill.rgb()) > 150 ? Qt::black : Qt::white;
}
} // namespace

QRect pixelateArea(const Stroke &stroke)
{
    const int x1 = common::roundHalfEven(stroke.start.x()), y1 = common::roundHalfEven(stroke.start.y());
    const int x2 = common::roundHalfEven(stroke.end.x()), y2 = common::roundHalfEven(stroke.end.y());
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
}

void paintStroke(QPainter &painter, const Stroke &stroke)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(stroke.colour, stroke.width));
    painter.setBrush(Qt::NoBrush);
    const int x1 = common::roundHalfEven(stroke.start.x()), y1 = common::roundHalfEven(stroke.start.y());
    const int x2 = common::roundHalfEven(stroke.end.x()), y2 = common::roundHalfEven(stroke.end.y());
    const int l = std::min(x1, x2), t = std::min(y1, y2), r = std::max(x1, x2), b = std::max(y1, y2);
    switch (stroke.tool) {
    case Tool::Rectangle:
        // Both corners belong to the outline.
        painter.drawRect(l, t, r - l, b - t);
        break;
    case Tool::Ellipse:
        // The bounding box leaves out its right and bottom edge, so an
        // ellipse fits inside the rectangle drawn over the same two points.
        if (r - l >= 2 && b - t >= 2)
            painter.drawEllipse(QRect(l, t, r - l - 1, b - t - 1));
        break;
    case Tool::Arrow: {
        // Thicker shafts get longer barbs, so the head stays visible.
        const float barb = 10.0F + 3.0F * float(stroke.width - 1);
        if (const auto lines = Arrow(float(stroke.start.x()), float(stroke.start.y()), float(stroke.end.x()),
                float(stroke.end.y()), barb)) {
            // Lines run between whole pixels, so the barbs meet the tip
            // exactly.
            for (const QLineF &line : *lines)
                painter.drawLine(common::roundHalfEven(line.x1()), common::roundHalfEven(line.y1()),
                    common::roundHalfEven(line.x2()), common::roundHalfEven(line.y2()));
        }
        break;
    }
    case Tool::Line:
        painter.drawLine(x1, y1, x2, y2);
        break;
    case Tool::Highlighter: {
        // The whole path in one go, so where it crosses itself the band is
        // no darker.
        QColor band = stroke.colour;
        band.setAlpha(96);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(
            QPen(band, stroke.width + kHighlighterExtraWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath path;
        path.addPolygon(stroke.path.isEmpty() ? QPolygonF({stroke.start, stroke.end}) : stroke.path);
        painter.drawPath(path);
        break;
    }
    case Tool::Counter: {
        const double diameter = kCounterDiameter + 2.0 * (stroke.width - 1);
        const QRectF circle(stroke.end.x() - diameter / 2, stroke.end.y() - diameter / 2, diameter, diameter);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);
        painter.setBrush(stroke.colour);
        painter.drawEllipse(circle);
        QFont font = painter.font();
        font.setPixelSize(std::max(10, int(diameter * 0.6)));
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(counterText(stroke.colour));
        painter.drawText(circle, Qt::AlignCenter, QString::number(stroke.number));
        break;
    }
    default:
        break;
    }
    painter.restore();
}

} // namespace capture
