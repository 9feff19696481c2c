/*
 * Provides stateless helpers over the float Selection for the capture window. They round it to
 * whole pixels, place and drag the eight handles, place the toolbar and then the panel, clamp
 * stroke ends, and move, resize or span the selection. dragHandle reads the edges frozen in Edges
 * at the start of a drag, not the current selection. panelTop takes the toolbar's rectangle, so
 * the toolbar is placed first.
 */
#include "capture/core/Geometry.h"

#include "common/Units.h"

#include <algorithm>

namespace capture {

// Each edge is rounded on its own and the size is taken between the rounded edges; the width is
// not rounded by itself.
QRect pixelRect(const Selection &s)
{
    const int l = common::roundHalfEven(s.left);
    const int t = common::roundHalfEven(s.top);
    const int r = common::roundHalfEven(s.right());
    const int b = common::roundHalfEven(s.bottom());
    return QRect(QPoint(l, t), QSize(r - l, b - t));
}

ColourParts splitColour(qint64 colour)
{
    // The low byte is red: 0x00332211 splits into 0x11, 0x22, 0x33.
    return {colour % 256, (colour / 256) % 256, (colour / 65536) % 256};
}

bool pointInRect(const QRect &rect, int x, int y)
{
    // Uses left+width rather than QRect::right(), which is one less. A width of 0 admits no x at
    // all.
    return x >= rect.left() && y >= rect.top() && x < rect.left() + rect.width()
        && y < rect.top() + rect.height();
}

std::array<QPointF, 8> handlePlaces(const Selection &s, QSizeF size)
{
    const double w = size.width();
    const double h = size.height();
    const double l = s.left, t = s.top, sw = s.width, sh = s.height;
    // Subtracting half the handle size centres each handle on its point. For (100,50,200,100) with
    // size 4, handle 0 sits at (98,48) and handle 6 at (298,148).
    return {QPointF(l - w / 2, t - h / 2), QPointF(l + sw / 2 - w / 2, t - h / 2),
        QPointF(l + sw - w / 1.5, t - h / 2), QPointF(l - w / 2, t + sh / 2 - h / 2),
        QPointF(l - w / 2, t + sh - h / 2), QPointF(l + sw / 2 - w / 2, t + sh - h / 2),
        QPointF(l + sw - w / 2, t + sh - h / 2), QPointF(l + sw - w / 2, t + sh / 2 - h / 2)};
}

Selection dragHandle(int handle, const Edges &e, const Selection &current, QPointF pointer, QSizeF handleSize)
{
    const float px = static_cast<float>(pointer.x());
    const float py = static_cast<float>(pointer.y());
    const float hw = static_cast<float>(handleSize.width()) / 2;
    const float hh = static_cast<float>(handleSize.height()) / 2;
    float left = 0, top = 0, width = 0, height = 0;
    // The handle decides which edges follow the pointer; the rest come from the frozen edges. For
    // handle 5 with e.top 50 and the pointer at y 160, the height becomes 110 and left and top are
    // unchanged.
    switch (handle) {
    case 0:
        left = px + hw;
        top = py + hh;
        width = e.right - px;
        height = e.bottom - py;
        break;
    case 1:
        left = e.left;
        top = py + hh;
        width = e.right - e.left;
        height = e.bottom - py;
        break;
    case 2:
        left = e.left;
        top = py + hh;
        width = px - e.left + hw;
        height = e.bottom - py;
        break;
    case 3:
        left = px + hw;
        top = e.top;
        width = e.right - px;
        height = e.bottom - e.top;
        break;
    case 4:
        left = px + hw;
        top = e.top;
        width = e.right - px;
        height = py - e.top;
        break;
    case 5:
        left = e.left;
        top = e.top;
        width = e.right - e.left;
        height = py - e.top;
        break;
    case 6:
        left = e.left;
        top = e.top;
        width = px - e.left;
        height = py - e.top;
        break;
    case 7:
        left = e.left;
        top = e.top;
        width = px - e.left;
        height = e.bottom - e.top;
        break;
    default:
        // An unknown handle index leaves the selection as it is.
        return current;
    }
    // The position follows the pointer, while a negative width or height is
    // refused on its own: a drag past the opposite edge leaves the last
    // valid size in place.
    Selection next = current;
    next.left = left;
    next.top = top;
    if (width >= 0)
        next.width = width;
    if (height >= 0)
        next.height = height;
    return next;
}

QPointF toolbarPosition(const Selection &s, QSizeF toolbar, float screenHeight)
{
    double x = s.right() - toolbar.width();
    double y = 0;
    // With a bottom of 1050, a toolbar height of 26 and a screen of 1080, 1050+4+26 = 1080 is not
    // over, so y is 1054; a bottom of 1060 gives 1060-26-4 = 1030.
    if (s.bottom() + 4 + toolbar.height() > screenHeight)
        y = s.bottom() - toolbar.height() - 4;
    else
        y = s.bottom() + 4;
    if (x < 0)
        x = 0;
    return {x, y};
}

float panelTop(const QRectF &toolbar, float panelHeight, float screenHeight)
{
    const double below = toolbar.top() + toolbar.height() + 3;
    // A toolbar at top 1054 with height 26 puts "below" at 1083; a 37-pixel panel overruns 1080,
    // so the panel goes to 1054-37-3 = 1014.
    if (below + panelHeight > screenHeight)
        return static_cast<float>(toolbar.top() - panelHeight - 3);
    return static_cast<float>(below);
}

QPointF clampToSelection(const Selection &s, QPointF p)
{
    // The right and bottom edges lie just outside the selection's pixels:
    // the last ones inside are one pixel before them.
    const double right = std::max(double(s.left), double(s.right()) - 1);
    const double bottom = std::max(double(s.top), double(s.bottom()) - 1);
    double x = p.x(), y = p.y();
    if (x < s.left)
        x = s.left;
    else if (x > right)
        x = right;
    if (y < s.top)
        y = s.top;
    else if (y > bottom)
        y = bottom;
    return {x, y};
}

Selection movedSelection(const Selection &s, QPointF anchor, QPointF grab, QPointF pointer, QSizeF screen)
{
    Selection next = s;
    // The new left is anchor + (pointer - grab): anchor 100, grab 150 and pointer 170 give 120.
    next.left = static_cast<float>(anchor.x() - (grab.x() - pointer.x()));
    next.top = static_cast<float>(anchor.y() - (grab.y() - pointer.y()));
    if (next.left < 0)
        next.left = 0;
    if (next.top < 0)
        next.top = 0;
    // The right and bottom clamps run last, so they win for a selection larger than the screen.
    if (next.left + next.width > screen.width())
        next.left = static_cast<float>(screen.width()) - next.width;
    if (next.top + next.height > screen.height())
        next.top = static_cast<float>(screen.height()) - next.height;
    return next;
}

Selection resizedSelection(const Selection &s, Qt::Edge edge, int pixels, QSizeF screen)
{
    Selection next = s;
    const float w = static_cast<float>(screen.width()), h = static_cast<float>(screen.height());
    switch (edge) {
    case Qt::LeftEdge:
        // Growing stops at 0, shrinking stops at the right edge (zero width), and the right edge
        // stays fixed. The lower bound min(0, left) lets a selection already past 0 stay where it
        // is.
        next.left = std::clamp(s.left - float(pixels), std::min(0.0F, s.left), s.right());
        next.width = s.right() - next.left;
        break;
    case Qt::TopEdge:
        next.top = std::clamp(s.top - float(pixels), std::min(0.0F, s.top), s.bottom());
        next.height = s.bottom() - next.top;
        break;
    case Qt::RightEdge:
        // The bound never falls below the current width: with left 1900 and width 20 on a 1920
        // screen, growing by 1 gives 20.
        next.width = std::clamp(s.width + float(pixels), 0.0F, std::max(s.width, w - s.left));
        break;
    case Qt::BottomEdge:
        next.height = std::clamp(s.height + float(pixels), 0.0F, std::max(s.height, h - s.top));
        break;
    }
    return next;
}

Selection spannedSelection(const Selection &current, QPointF anchor, QPointF pointer)
{
    const float ax = static_cast<float>(anchor.x()), ay = static_cast<float>(anchor.y());
    const float x = static_cast<float>(pointer.x()), y = static_cast<float>(pointer.y());
    // The selection stays unchanged here, so this never produces a zero width or height.
    if (x == ax || y == ay)
        return current;
    Selection next;
    // Takes the smaller corner and the absolute differences: anchor (100,100) and pointer (50,130)
    // give left 50, top 100, width 50, height 30.
    next.left = x > ax ? ax : x;
    next.top = y > ay ? ay : y;
    next.width = x > ax ? x - ax : ax - x;
    next.height = y > ay ? y - ay : ay - y;
    return next;
}

} // namespace capture
