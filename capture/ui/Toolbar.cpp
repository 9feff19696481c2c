#include "capture/ui/Toolbar.h"

#include "capture/ui/Colours.h"
#include "capture/ui/ToolIcons.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace capture {

namespace {
// Layout of the toolbar, in pixels.
const QSize kSize(241, 26);
// The icons Image2(0..8), their hover frames Shape3(0..8), the separators
// Line1 and Line2; the outline Shape2 runs round the whole toolbar.
const double kIconTop = 5;
const double kIconLeft[9] = {113.3, 218, 162.7, 193.3, 81.3, 57.3, 32, 6.7, 138};
const double kHoverLeft[9] = {111.3, 216, 160.7, 191.3, 80, 54.7, 30, 5.3, 136};
const double kHoverTop = 3;
const double kSeparatorX[2] = {105.3, 185.3};
const double kSeparatorTop = 2.7, kSeparatorBottom = 21.3;

const char *const kToolTips[9]
    = {"撤销", "复制退出", "保存", "退出截屏", "添加箭头", "添加文字", "添加椎圆", "添加矩形", "重做"};

int px(double value)
{
    return int(value + 0.5);
}
} // namespace

Toolbar::Toolbar(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(kSize);
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
    for (int i = 0; i < 9; ++i)
        m_icons[size_t(i)] = toolIcon(i);
}

QString Toolbar::toolTipOf(int i)
{
    return i >= 0 && i < 9 ? QString::fromUtf8(kToolTips[i]) : QString();
}

QRect Toolbar::buttonRect(int i) const
{
    return QRect(px(kIconLeft[i]), px(kIconTop), 16, 16);
}

int Toolbar::buttonAt(QPoint p) const
{
    for (int i = 0; i < 9; ++i) {
        if (buttonRect(i).contains(p))
            return i;
    }
    return -1;
}

void Toolbar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), colours::kToolbarBack);
    p.setPen(colours::kSeparator);
    for (double x : kSeparatorX)
        p.drawLine(QPointF(x, kSeparatorTop), QPointF(x, kSeparatorBottom));
    if (m_hover >= 0) {
        p.setPen(colours::kHoverBorder);
        p.setBrush(colours::kHoverFill);
        p.drawRect(px(kHoverLeft[m_hover]), px(kHoverTop), 19, 19);
    }
    for (int i = 0; i < 9; ++i)
        p.drawPixmap(buttonRect(i).topLeft(), m_icons[size_t(i)]);
    p.setPen(colours::kToolbarFrame);
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Toolbar::mouseMoveEvent(QMouseEvent *event)
{
    // Moving onto a button lights its frame; the bare toolbar puts them out.
    const int hover = buttonAt(event->position().toPoint());
    if (hover != m_hover) {
        m_hover = hover;
        update();
    }
}

void Toolbar::mousePressEvent(QMouseEvent *event)
{
    m_pressed = buttonAt(event->position().toPoint());
}

void Toolbar::mouseReleaseEvent(QMouseEvent *event)
{
    const int released = buttonAt(event->position().toPoint());
    const int pressed = m_pressed;
    m_pressed = -1;
    if (released >= 0 && released == pressed)
        emit buttonClicked(released);
}

bool Toolbar::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int i = buttonAt(help->pos());
        if (i >= 0)
            QToolTip::showText(help->globalPos(), toolTipOf(i), this, buttonRect(i));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

} // namespace capture
