#include "skin/ui/FlatEdgeSkin.h"

#include "skin/core/FlatEdge.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QFrame>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <map>
#include <tuple>

namespace skin {

FlatEdgeSkin::FlatEdgeSkin(QWidget *widget)
    : ControlSkin(widget)
{
}

bool FlatEdgeSkin::mayHaveEdge(const QWidget *widget)
{
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QFrame *>(widget);
}

namespace {

// How far in from the outside the style's own panel of a text box differs
// from its fill (a frame line, an inner shadow, a focus tint), read from the
// panel drawn on a probe image: the frame-width metric can be smaller than
// what the style draws. 0 when the fill is never reached (a textured base).
int drawnLineEditEdge(const QLineEdit *edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (edit->isReadOnly())
        option.state |= QStyle::State_ReadOnly;
    const int w = option.rect.width();
    const int h = option.rect.height();
    if (w < 3 || h < 3)
        return 0;

    // The same panel is drawn for every box of a size and state: measured once.
    using Key = std::tuple<int, int, int, const QStyle *, qint64>;
    static std::map<Key, int> measured;
    const Key key {w, h, int(option.state), edit->style(), option.palette.cacheKey()};
    if (const auto it = measured.find(key); it != measured.end())
        return it->second;

    QImage probe(option.rect.size(), QImage::Format_ARGB32);
    probe.fill(Qt::transparent);
    {
        QPainter painter(&probe);
        edit->style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, edit);
    }
    const QRgb fill = option.palette.color(QPalette::Base).rgba();
    const auto depth = [&](int x, int y, int dx, int dy, int limit) {
        for (int n = 0; n < limit; ++n) {
            if (probe.pixel(x + n * dx, y + n * dy) == fill)
                return n;
        }
        return -1;
    };
    const int sides[] = {depth(0, h / 2, 1, 0, w / 2), depth(w - 1, h / 2, -1, 0, w / 2),
        depth(w / 2, 0, 0, 1, h / 2), depth(w / 2, h - 1, 0, -1, h / 2)};
    int edge = 0;
    for (const int side : sides) {
        if (side < 0) {
            edge = 0;
            break;
        }
        edge = std::max(edge, side);
    }
    if (measured.size() > 512)
        measured.clear();
    measured.emplace(key, edge);
    return edge;
}

} // namespace

int FlatEdgeSkin::sunkenEdge(const QWidget *widget)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget)) {
        if (!edit->hasFrame())
            return 0;
        if (const int drawn = drawnLineEditEdge(edit); drawn > 0)
            return drawn;
        QStyleOptionFrame option;
        option.initFrom(edit);
        const int width = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
        return borderOffsets(edit->size(), edit->size() - QSize(2 * width, 2 * width)).horizontal;
    }
    const auto *frame = qobject_cast<const QFrame *>(widget);
    if (!frame || frame->frameWidth() <= 0)
        return 0;
    const QFrame::Shape shape = frame->frameShape();
    if (shape == QFrame::HLine || shape == QFrame::VLine)
        return 0;
    if (frame->frameShadow() != QFrame::Sunken && shape != QFrame::StyledPanel)
        return 0;
    return borderOffsets(frame->size(), frame->contentsRect().size()).horizontal;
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
    paintFlatEdge(painter, control->size(), edge, control->isEnabled(), background);
    return true;
}

} // namespace skin
