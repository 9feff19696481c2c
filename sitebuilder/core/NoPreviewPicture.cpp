#include "sitebuilder/core/NoPreviewPicture.h"

#include <QPainter>
#include <QPainterPath>

namespace sitebuilder {

QImage noPreviewPicture(int size)
{
    // Drawn rather than shipped as a file so that it is always there; no
    // text, so it needs no fonts. Kept away from silver, the image list's
    // mask colour.
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(QColor(0x3a, 0x3f, 0x47));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    const QRectF frame(s * 0.18, s * 0.24, s * 0.64, s * 0.52);
    painter.setPen(QPen(QColor(0x9a, 0xa4, 0xb1), s / 40.0));
    painter.setBrush(QColor(0x4b, 0x52, 0x5c));
    painter.drawRoundedRect(frame, s / 30.0, s / 30.0);

    // A landscape: hills and a sun inside the frame.
    QPainterPath hills;
    hills.moveTo(frame.left(), frame.bottom());
    hills.lineTo(frame.left() + frame.width() * 0.35, frame.top() + frame.height() * 0.45);
    hills.lineTo(frame.left() + frame.width() * 0.55, frame.top() + frame.height() * 0.7);
    hills.lineTo(frame.left() + frame.width() * 0.75, frame.top() + frame.height() * 0.5);
    hills.lineTo(frame.right(), frame.bottom());
    hills.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x6f, 0x7b, 0x8a));
    painter.drawPath(hills);
    painter.setBrush(QColor(0xd9, 0xa4, 0x41));
    painter.drawEllipse(QPointF(frame.left() + frame.width() * 0.75, frame.top() + frame.height() * 0.28),
        s * 0.05, s * 0.05);

    // Struck through: there is nothing to preview.
    painter.setPen(QPen(QColor(0xd0, 0x4a, 0x3c), s / 22.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(s * 0.2, s * 0.8), QPointF(s * 0.8, s * 0.2));
    return image;
}

} // namespace sitebuilder
