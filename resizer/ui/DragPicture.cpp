/*
 * Turns mouse drags on the source preview into moves. Positions are rounded to whole points, the
 * preview geometry helper picks the new top-left, and the result is converted back to pixels.
 */
#include "resizer/ui/DragPicture.h"

#include "common/Units.h"

#include "resizer/core/PreviewGeometry.h"

#include <QMouseEvent>

#include <cmath>

namespace resizer {

namespace {

QPointF toPoints(QPointF pixels)
{
    // Rounds half to even: 10.5 points becomes 10 and 11.5 becomes 12.
    return {double(common::roundHalfEven(common::pointsFromPixels(pixels.x()))),
        double(common::roundHalfEven(common::pointsFromPixels(pixels.y())))};
}

} // namespace

DragPicture::DragPicture(std::function<QSizeF()> windowInner, QWidget *parent)
    : QLabel(parent)
    , m_windowInner(std::move(windowInner))
{
    setMouseTracking(true);
    setCursor(Qt::OpenHandCursor);
}

void DragPicture::mousePressEvent(QMouseEvent *event)
{
    m_pressedAt = toPoints(event->position());
    if (event->button() == Qt::LeftButton)
        setCursor(Qt::ClosedHandCursor);
}

void DragPicture::mouseReleaseEvent(QMouseEvent *)
{
    setCursor(Qt::OpenHandCursor);
}

void DragPicture::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() == Qt::NoButton) {
        setCursor(Qt::OpenHandCursor);
        return;
    }
    if (event->buttons() != Qt::LeftButton)
        return;
    // The press point is in the picture's own coordinates and the picture follows the cursor. So
    // while the move is applied in full, this difference is the motion since the last move, not
    // since the press.
    const QPointF delta = toPoints(event->position()) - m_pressedAt;
    const QPointF at = toPoints(pos());
    const QSizeF picture(common::pointsFromPixels(width()), common::pointsFromPixels(height()));
    // The bounds come from the window's inner size, read afresh through the callback on every
    // move.
    const QPointF next = preview::dragged(at, picture, delta, m_windowInner());
    move(common::pixelsFromPoints(next.x()), common::pixelsFromPoints(next.y()));
}

} // namespace resizer
