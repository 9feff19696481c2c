/*
 * Emits clicked only for a left-button release that ends inside the label, then lets QLabel handle
 * the event too.
 */
#include "resizer/ui/ClickLabel.h"

#include <QMouseEvent>

namespace resizer {

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

} // namespace resizer
