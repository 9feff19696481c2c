#include "launcher/ui/PictureLabel.h"

#include <QMouseEvent>

namespace launcher {

PictureLabel::PictureLabel(const QString &name, QWidget *parent)
    : QLabel(parent)
{
    setObjectName(name);
    setMouseTracking(true);
}

void PictureLabel::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    emit pressed();
}

void PictureLabel::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

void PictureLabel::mouseMoveEvent(QMouseEvent *event)
{
    // Moving over a control is not moving over the window's background.
    event->accept();
    if (event->buttons() != Qt::NoButton)
        emit dragged(event->globalPosition().toPoint());
}

void PictureLabel::enterEvent(QEnterEvent *event)
{
    QLabel::enterEvent(event);
    emit hovered();
}

} // namespace launcher
