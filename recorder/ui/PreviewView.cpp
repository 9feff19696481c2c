#include "recorder/ui/PreviewView.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace recorder {

PreviewView::PreviewView(QWidget *parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::StyledPanel);
    // Every pixel inside is painted here: Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QStringLiteral("摄像头画面"));
}

void PreviewView::showFrame(const QImage &frame)
{
    m_frame = frame;
    update(contentsRect());
}

void PreviewView::showProblem(const QString &problem)
{
    // A frozen last frame stays; the text shows over it.
    m_problem = problem;
    update();
}

void PreviewView::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect inside = contentsRect();
    if (m_frame.isNull())
        painter.fillRect(inside, Qt::black);
    else
        painter.drawImage(inside, m_frame);
    // Focus comes only where there are cameras to choose among.
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = inside.adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
    if (!m_problem.isEmpty()) {
        painter.setPen(QColor(0xE0, 0xE0, 0xE0));
        painter.drawText(inside.adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, m_problem);
    }
}

} // namespace recorder
