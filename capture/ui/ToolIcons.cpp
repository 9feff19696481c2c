/*
 * Draws every icon at run time with QPainter on transparent pixmaps, so nothing is loaded from
 * files. toolIcon picks a drawing by button, and Undo and Redo share curvedArrow, mirrored for
 * Redo. fontIcon draws the font section's letters. sizeBoxFace draws the size box in its three
 * states, changing only the border and drop-button colours. Most shapes use the shared ink colour.
 */
#include "capture/ui/ToolIcons.h"

#include <QPainter>
#include <QPainterPath>

namespace capture {

namespace {

const QColor kInk(0x2b, 0x4f, 0x8a);

// A new QPixmap's pixels are undefined, so it is filled transparent before drawing.
QPixmap blank(int w, int h)
{
    QPixmap pixmap(w, h);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void curvedArrow(QPainter &p, bool mirrored)
{
    if (mirrored) {
        p.translate(16, 0);
        // Maps x to 16 - x, so Redo is Undo flipped inside the 16-pixel square; the arrowhead tip
        // at x 1.5 lands at 14.5.
        p.scale(-1, 1);
    }
    QPainterPath path;
    path.moveTo(13, 13);
    // The shaft runs from the lower right up and round to (4, 6), where the arrowhead sits.
    path.cubicTo(13, 5, 8, 4, 4, 6);
    p.setPen(QPen(kInk, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
    p.setBrush(kInk);
    // The head is filled only, so its edges are not thickened by the shaft's pen.
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({QPointF(1.5, 6.5), QPointF(6.5, 2.5), QPointF(6.5, 10)}));
}

} // namespace

QPixmap toolIcon(ToolbarButton button)
{
    QPixmap pixmap = blank(16, 16);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The default stroke for outlined shapes. Half-pixel coordinates such as 2.5 centre the
    // strokes on pixel rows and columns.
    p.setPen(QPen(kInk, 1.5));
    switch (button) {
    case ToolbarButton::Undo:
        curvedArrow(p, false);
        break;
    case ToolbarButton::Redo:
        curvedArrow(p, true);
        break;
    case ToolbarButton::Rectangle:
        p.drawRect(QRectF(2.5, 3.5, 11, 9));
        break;
    case ToolbarButton::Ellipse:
        p.drawEllipse(QRectF(1.5, 3.5, 13, 9));
        break;
    case ToolbarButton::Text: {
        QFont font = p.font();
        font.setPixelSize(15);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("A"));
        break;
    }
    case ToolbarButton::Arrow:
        p.drawLine(QPointF(3, 13), QPointF(13, 3));
        p.setBrush(kInk);
        // Filled and outlined by the 1.5 pen; the tip at (13.5, 2.5) reaches just past the line's
        // end at (13, 3).
        p.drawPolygon(QPolygonF({QPointF(13.5, 2.5), QPointF(7.5, 4), QPointF(12, 8.5)}));
        break;
    case ToolbarButton::SaveAndClose:
        p.setBrush(QColor(0x4a, 0x7e, 0xc8));
        p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.5, 1.5);
        p.setBrush(Qt::white);
        // The white label and dark shutter below are drawn without an outline.
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(4, 2.5, 8, 5));
        p.setBrush(QColor(0x22, 0x33, 0x55));
        p.drawRect(QRectF(5, 10, 6, 4));
        break;
    case ToolbarButton::Exit:
        p.setPen(QPen(QColor(0xd0, 0x30, 0x30), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
        break;
    case ToolbarButton::Pixelate:
        // A coarse grid of light and dark blocks.
        p.setPen(Qt::NoPen);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x) {
                // Squares where x + y is odd get the light colour, so the corners and the centre
                // are dark.
                p.setBrush((x + y) % 2 ? QColor(0x9a, 0xb4, 0xdc) : kInk);
                // Three 4-pixel squares from x 2 cover 2..14 on each axis.
                p.drawRect(QRectF(2 + 4 * x, 2 + 4 * y, 4, 4));
            }
        break;
    case ToolbarButton::Counter: {
        p.setBrush(kInk);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        QFont font = p.font();
        font.setPixelSize(10);
        font.setBold(true);
        p.setFont(font);
        // The digit is drawn in white over the filled disc.
        p.setPen(Qt::white);
        p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("1"));
        break;
    }
    case ToolbarButton::Highlighter: {
        QColor band(0xf0, 0xd0, 0x20);
        // An alpha of 170 makes the marker band partly see-through; the ink underline is drawn
        // after it, on top.
        band.setAlpha(170);
        p.setPen(QPen(band, 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3, 11), QPointF(13, 5));
        p.setPen(QPen(kInk, 1.2));
        p.drawLine(QPointF(2, 14.5), QPointF(14, 14.5));
        break;
    }
    case ToolbarButton::Line:
        p.setPen(QPen(kInk, 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(2.5, 13.5), QPointF(13.5, 2.5));
        break;
    case ToolbarButton::Pin:
        // A drawing pin seen from the side.
        p.setBrush(QColor(0xd0, 0x30, 0x30));
        // The head and its rim are filled red and outlined by the 1.5 ink pen set before the
        // switch.
        p.drawEllipse(QRectF(5, 1.5, 6, 5));
        p.drawRect(QRectF(4, 6.5, 8, 2));
        p.setPen(QPen(kInk, 1.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 8.5), QPointF(8, 14.5));
        break;
    case ToolbarButton::CopyAndClose:
        p.setPen(QPen(QColor(0x1f, 0x9a, 0x3c), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(2.5, 8.5), QPointF(6.5, 12.5), QPointF(13.5, 3.5)}));
        break;
    }
    return pixmap;
}

QPixmap fontIcon()
{
    QPixmap pixmap = blank(16, 16);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(kInk);
    QFont font = p.font();
    font.setPixelSize(14);
    font.setBold(true);
    p.setFont(font);
    // A large T in the left 11 columns, raised by one pixel, with a small t placed over its lower
    // right.
    p.drawText(QRect(0, -1, 11, 16), Qt::AlignCenter, QStringLiteral("T"));
    font.setPixelSize(9);
    p.setFont(font);
    p.drawText(QRect(8, 5, 8, 11), Qt::AlignCenter, QStringLiteral("t"));
    return pixmap;
}

QPixmap sizeBoxFace(int face)
{
    QPixmap pixmap(50, 22);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    const QColor border = face == 0 ? QColor(0xa0, 0xb4, 0xd0) : QColor(0x24, 0x8f, 0xfb);
    p.setPen(border);
    p.setBrush(Qt::white);
    // 49 x 21 rather than 50 x 22: the outline is drawn on the rectangle's edge pixels, so the
    // rectangle is one pixel smaller to keep it inside the picture.
    p.drawRect(0, 0, 49, 21);
    // The drop button on the right.
    const QColor button = face == 2 ? QColor(0x94, 0xc4, 0xf0)
        : face == 1                 ? QColor(0xc8, 0xe4, 0xff)
                                    : QColor(0xe8, 0xf0, 0xfa);
    p.setBrush(button);
    // The button spans x 34..49 and shares the box's right edge.
    p.drawRect(34, 0, 15, 21);
    // Turned on only now, so the rectangles above stay sharp and only the triangle is smoothed.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2b, 0x4f, 0x8a));
    // A downward triangle centred on x 42, in the middle of the button.
    p.drawPolygon(QPolygonF({QPointF(38, 9), QPointF(46, 9), QPointF(42, 14)}));
    return pixmap;
}

} // namespace capture
