#include "skin/ui/FlatEdgeSkin.h"

#include "skin/core/FlatEdge.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QFrame>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace skin {

FlatEdgeSkin::FlatEdgeSkin(QWidget *widget)
    : ControlSkin(widget)
{
}

bool FlatEdgeSkin::mayHaveEdge(const QWidget *widget)
{
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QFrame *>(widget);
}

int FlatEdgeSkin::sunkenEdge(const QWidget *widget)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget)) {
        if (!edit->hasFrame())
            return 0;
        QStyleOptionFrame option;
        option.initFrom(edit);
        const int width = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
        return BorderOffsets(edit->size(), edit->size() - QSize(2 * width, 2 * width)).horizontal;
    }
    const auto *frame = qobject_cast<const QFrame *>(widget);
    if (!frame || frame->frameWidth() <= 0)
        return 0;
    const QFrame::Shape shape = frame->frameShape();
    if (shape == QFrame::HLine || shape == QFrame::VLine)
        return 0;
    if (frame->frameShadow() != QFrame::Sunken && shape != QFrame::StyledPanel)
        return 0;
    return BorderOffsets(frame->size(), frame->contentsRect().size()).horizontal;
}

bool FlatEdgeSkin::handle(QEvent *event)
{
    if (event->type() != QEvent::Paint)
        return false;
    defaultPaint(event);
    QWidget *control = widget();
    const int edge = sunkenEdge(control);
    if (edge <= 0)
        return true;
    // The background of what the edge surrounds: a scroll area's is its
    // viewport's.
    const QWidget *inside = control;
    if (const auto *area = qobject_cast<const QAbstractScrollArea *>(control))
        inside = area->viewport();
    const QColor background = inside->palette().color(inside->backgroundRole());
    QPainter painter(control);
    PaintFlatEdge(painter, control->size(), edge, control->isEnabled(), background);
    return true;
}

} // namespace skin
