#include "skin/ui/ListFrameSkin.h"

#include "skin/core/Drawing.h"
#include "skin/core/FrameColours.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>
#include <QPainter>

namespace skin {

ListFrameSkin::ListFrameSkin(QWidget *list, std::function<void()> closed)
    : ControlSkin(list)
    , m_closed(std::move(closed))
{
    followRows();
}

ListFrameSkin::~ListFrameSkin()
{
    if (m_rows)
        m_rows->removeEventFilter(this);
}

void ListFrameSkin::followRows()
{
    if (m_rows || !widget())
        return;
    // The view is made with the list; a list given one later is picked up
    // when it is next shown.
    if (auto *view = widget()->findChild<QAbstractItemView *>()) {
        m_rows = view->viewport();
        m_rows->installEventFilter(this);
    }
}

void ListFrameSkin::paintLines(QWidget *surface, bool outer)
{
    QPainter painter(surface);
    const QRect list = widget()->rect().translated(-surface->mapTo(widget(), QPoint(0, 0)));
    if (outer)
        frameBox(painter, list, QColor::fromRgb(frameColour(widget()->isEnabled())));
    frameBox(painter, list.adjusted(1, 1, -1, -1), QColor::fromRgb(WhiteColour));
}

bool ListFrameSkin::handle(QEvent *event)
{
    if (event->type() == QEvent::Hide && m_closed) {
        m_closed();
        return false;
    }
    if (event->type() == QEvent::Show)
        followRows();
    if (event->type() != QEvent::Paint)
        return false;
    defaultPaint(event);
    paintLines(widget(), true);
    return true;
}

bool ListFrameSkin::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_rows || event->type() != QEvent::Paint || m_inRowsPaint || !widget())
        return false;
    // The rows paint themselves first (through the view, which watches its
    // viewport too), then the white line goes over their edge.
    m_inRowsPaint = true;
    QCoreApplication::sendEvent(m_rows, event);
    m_inRowsPaint = false;
    paintLines(m_rows, false);
    return true;
}

} // namespace skin
