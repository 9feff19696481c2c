/*
 * On each paint event, copies the bar's range, value, orientation and size into a ProgressLook,
 * draws it with paintProgress and swallows the event so the style never paints the bar.
 */
#include "skin/ui/ProgressSkin.h"

#include "skin/core/ProgressPainter.h"

#include <QEvent>
#include <QPainter>
#include <QProgressBar>

namespace skin {

ProgressSkin::ProgressSkin(QProgressBar *bar)
    : ControlSkin(bar)
{
}

bool ProgressSkin::handle(QEvent *event)
{
    if (event->type() != QEvent::Paint)
        return false;
    const auto *bar = static_cast<QProgressBar *>(widget());
    ProgressLook look;
    look.minimum = bar->minimum();
    look.maximum = bar->maximum();
    look.value = bar->value();
    look.vertical = bar->orientation() == Qt::Vertical;
    look.size = bar->size();
    QPainter painter(widget());
    paintProgress(painter, look);
    return true;
}

} // namespace skin
