/*
 * Skins a header view by painting its viewport from a picture built from the visible sections and
 * from an item tracker that holds the hot and pressed items. The sections are drawn on the
 * viewport, so the skin filters the viewport's events, while handle() lets every event of the
 * header through. Mouse moves, presses, releases and leaves update the tracker. showChanges() then
 * repaints at once with m_ownPaint set, so paint() can tell its own repaints from other paints,
 * which redraw every item.
 */
#include "skin/ui/HeaderSkin.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>

namespace skin {

HeaderSkin::HeaderSkin(QHeaderView *header, const SkinBitmaps &bitmaps)
    : ControlSkin(header)
    , m_bitmaps(bitmaps)
    , m_viewport(header->viewport())
{
    m_viewport->setMouseTracking(true);
    // The destructor removes this filter if the viewport still exists.
    m_viewport->installEventFilter(this);
}

HeaderSkin::~HeaderSkin()
{
    if (m_viewport)
        m_viewport->removeEventFilter(this);
}

QHeaderView *HeaderSkin::header() const
{
    return static_cast<QHeaderView *>(widget());
}

std::vector<HeaderItem> HeaderSkin::items() const
{
    const QHeaderView *view = header();
    std::vector<HeaderItem> result;
    const QAbstractItemModel *model = view->model();
    // Sections are walked in visual order, so the list runs as drawn. Hidden sections are left
    // out, so positions in the list are not logical indexes.
    for (int visual = 0; visual < view->count(); ++visual) {
        const int logical = view->logicalIndex(visual);
        if (view->isSectionHidden(logical))
            continue;
        HeaderItem item;
        // Positions are in viewport coordinates, matching the mouse positions in the viewport's
        // events.
        item.start = view->sectionViewportPosition(logical);
        item.length = view->sectionSize(logical);
        if (model)
            item.text = model->headerData(logical, view->orientation(), Qt::DisplayRole).toString();
        result.push_back(item);
    }
    return result;
}

int HeaderSkin::itemAt(QPoint at) const
{
    // Only the coordinate along the header counts. For example, at (40, 5) on a horizontal header
    // whose first section is 120 wide, x = 40 falls in item 0.
    return headerItemAt(items(), header()->orientation() == Qt::Horizontal ? at.x() : at.y());
}

void HeaderSkin::showChanges()
{
    if (!m_viewport)
        return;
    // repaint() paints at once, so the flag is set only for the paint it causes; a later, queued
    // paint would find the flag already cleared.
    m_ownPaint = true;
    m_viewport->repaint();
    m_ownPaint = false;
}

void HeaderSkin::paint()
{
    const std::vector<HeaderItem> all = items();
    // A paint the skin did not ask for draws every item from the indexes.
    if (!m_ownPaint)
        m_tracker.fullPaint(int(all.size()));
    const QImage &image = m_picture.picture(m_bitmaps, m_viewport->size(), header()->orientation(), all,
        m_tracker, header()->font(), m_viewport->devicePixelRatio());
    QPainter painter(m_viewport);
    painter.drawImage(0, 0, image);
}

bool HeaderSkin::handle(QEvent *)
{
    // The header's own events are not handled; all the work happens on the viewport.
    return false;
}

bool HeaderSkin::eventFilter(QObject *watched, QEvent *event)
{
    // Once the header is gone, the viewport's events pass through untouched.
    if (watched != m_viewport || !widget())
        return false;
    if (isHoverEvent(event))
        return true;
    switch (event->type()) {
    case QEvent::Paint:
        paint();
        return true;
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        m_tracker.mouseMove(itemAt(mouse->position().toPoint()), mouse->buttons() & Qt::LeftButton);
        showChanges();
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            m_tracker.press(itemAt(mouse->position().toPoint()), int(items().size()));
            showChanges();
        }
        return false;
    }
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            // The tracker is told whether the release happened inside the viewport.
            m_tracker.release(m_viewport->rect().contains(mouse->position().toPoint()));
            showChanges();
        }
        return false;
    }
    case QEvent::Leave:
        m_tracker.leave();
        showChanges();
        return false;
    default:
        return false;
    }
}

} // namespace skin
