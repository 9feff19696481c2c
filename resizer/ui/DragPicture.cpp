#include "resizer/ui/DragPicture.h"

#include "resizer/core/PreviewGeometry.h"
#include "resizer/core/Units.h"

#include <QMouseEvent>

#include <cmath>

namespace resizer {

namespace {

QPointF toPoints(QPointF pixels)
{
    return {std::nearbyint(pointsFromPixels(pixels.x())), std::nearbyint(pointsFromPixels(pixels.y()))};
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
    const QPointF delta = toPoints(event->position()) - m_pressedAt;
    const QPointF at = toPoints(pos());
    const QSizeF picture(pointsFromPixels(width()), pointsFromPixels(height()));
    const QPointF next = preview::dragged(at, picture, delta, m_windowInner());
    move(pixelsFromPoints(next.x()), pixelsFromPoints(next.y()));
}

} // namespace resizer
