/*
 * A ButtonStrip toolbar whose buttons sit at fixed, hand-placed positions. The position,
 * hover-frame and tooltip tables are indexed by indexOf(button), while kPlaces gives the
 * left-to-right order that the index-based ButtonStrip interface uses. Icons are drawn once in the
 * constructor and then reused. Mouse moves track the hovered button. A click needs the press and
 * the release on the same button. The drawing tool in use is painted as pressed, and
 * setActiveButton reports a change for both the old place and the new one.
 */
#include "capture/ui/Toolbar.h"

#include "capture/core/CaptureSession.h"
#include "capture/ui/Colours.h"
#include "capture/ui/ToolIcons.h"
#include "common/Units.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace capture {

namespace {
// Layout of the toolbar, in pixels.
const QSize kSize(int(CaptureSession::kToolbarFullWidth), 26);
// The icons Image2(0..8), their hover frames Shape3(0..8), the separators
// Line1 and Line2; the outline Shape2 runs round the whole toolbar.
const double kIconTop = 5;
// The later tools follow the first nine after a separator, and the pin
// after another.
const double kIconLeft[kToolbarButtonCount]
    = {113.3, 218, 162.7, 193.3, 81.3, 57.3, 32, 6.7, 138, 249, 274, 299, 324, 353};
// Each frame starts about 2 pixels left of its icon. For example 111.3 gives 111 and the icon's
// 113.3 gives 113, so the 19-pixel frame covers the 16-pixel icon with room on both sides.
const double kHoverLeft[kToolbarButtonCount]
    = {111.3, 216, 160.7, 191.3, 80, 54.7, 30, 5.3, 136, 247, 272, 297, 322, 351};
// Two pixels above the icons' top of 5.
const double kHoverTop = 3;
const double kSeparatorX[4] = {105.3, 185.3, 241.3, 345.3};
const double kSeparatorTop = 2.7, kSeparatorBottom = 21.3;

// Indexed by indexOf(button), not by place.
const char *const kToolTips[kToolbarButtonCount]
    = {"撤销", "复制退出", "保存", "退出截屏", "添加箭头", "添加文字", "添加椎圆", "添加矩形", "重做",
        "马赛克 (M)", "添加序号 (N)", "荧光笔 (H)", "添加直线 (L)", "钉在屏幕上 (P)"};

// Left to right.
const ToolbarButton kPlaces[kToolbarButtonCount] = {ToolbarButton::Rectangle, ToolbarButton::Ellipse,
    ToolbarButton::Text, ToolbarButton::Arrow, ToolbarButton::Undo, ToolbarButton::Redo,
    ToolbarButton::SaveAndClose, ToolbarButton::Exit, ToolbarButton::CopyAndClose, ToolbarButton::Pixelate,
    ToolbarButton::Counter, ToolbarButton::Highlighter, ToolbarButton::Line, ToolbarButton::Pin};

// Only these show as checkable; the rest act once when pressed.
bool isDrawingTool(ToolbarButton button)
{
    switch (button) {
    case ToolbarButton::Rectangle:
    case ToolbarButton::Ellipse:
    case ToolbarButton::Text:
    case ToolbarButton::Arrow:
    case ToolbarButton::Pixelate:
    case ToolbarButton::Counter:
    case ToolbarButton::Highlighter:
    case ToolbarButton::Line:
        return true;
    default:
        return false;
    }
}

// Every fractional layout value passes through here before use: 113.3 gives 113 and 5 gives 5.
int px(double value)
{
    return common::roundHalfEven(value);
}
} // namespace

Toolbar::Toolbar(QWidget *parent)
    : ButtonStrip(parent)
{
    setFixedSize(kSize);
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
    // Cached so paintEvent only copies pixmaps.
    for (ToolbarButton button : kToolbarButtons)
        m_icons[size_t(indexOf(button))] = toolIcon(button);
}

QString Toolbar::toolTipOf(ToolbarButton button)
{
    return QString::fromUtf8(kToolTips[indexOf(button)]);
}

ToolbarButton Toolbar::buttonAtPlace(int i)
{
    // i is not checked and must be in 0..kToolbarButtonCount - 1.
    return kPlaces[i];
}

QString Toolbar::buttonName(int i) const
{
    return toolTipOf(kPlaces[i]);
}

QRect Toolbar::buttonBox(int i) const
{
    return buttonRect(kPlaces[i]);
}

bool Toolbar::buttonCheckable(int i) const
{
    return isDrawingTool(kPlaces[i]);
}

bool Toolbar::buttonChecked(int i) const
{
    return m_active == kPlaces[i];
}

void Toolbar::pressButton(int i)
{
    // A press from the keyboard emits the same signal as a mouse click.
    emit buttonClicked(kPlaces[i]);
}

QRect Toolbar::buttonRect(ToolbarButton button) const
{
    // 16 x 16, the size of the icons.
    return QRect(px(kIconLeft[indexOf(button)]), px(kIconTop), 16, 16);
}

std::optional<ToolbarButton> Toolbar::buttonAt(QPoint p) const
{
    // The icon lefts are at least 24 pixels apart, so the rectangles never overlap and at most one
    // matches.
    for (ToolbarButton button : kToolbarButtons) {
        if (buttonRect(button).contains(p))
            return button;
    }
    return std::nullopt;
}

void Toolbar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), colours::kToolbarBack);
    p.setPen(colours::kSeparator);
    for (double x : kSeparatorX)
        p.drawLine(QPointF(x, kSeparatorTop), QPointF(x, kSeparatorBottom));
    if (m_active) {
        // Pressed: the hover frame's border round a darker fill.
        p.setPen(colours::kHoverBorder);
        // darker(115) divides the brightness by 1.15, so the pressed frame reads as a deeper
        // version of the hover fill.
        p.setBrush(colours::kHoverFill.darker(115));
        p.drawRect(px(kHoverLeft[indexOf(*m_active)]), px(kHoverTop), 19, 19);
    }
    // The hover frame is skipped on the active button, so its pressed look stays while the pointer
    // is over it.
    if (m_hover && m_hover != m_active) {
        p.setPen(colours::kHoverBorder);
        p.setBrush(colours::kHoverFill);
        p.drawRect(px(kHoverLeft[indexOf(*m_hover)]), px(kHoverTop), 19, 19);
    }
    // Icons are drawn after the frames so they sit on top.
    for (ToolbarButton button : kToolbarButtons)
        p.drawPixmap(buttonRect(button).topLeft(), m_icons[size_t(indexOf(button))]);
    p.setPen(colours::kToolbarFrame);
    // No brush, so the outline does not fill over the icons.
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    // Drawn last, over everything else.
    paintFocusMark(p);
}

void Toolbar::setActiveButton(std::optional<ToolbarButton> button)
{
    if (button != m_active) {
        const auto before = m_active;
        m_active = button;
        update();
        for (int i = 0; i < kToolbarButtonCount; ++i) {
            // A nullopt before or after matches no place. Switching from Rectangle to Arrow
            // announces places 0 and 3.
            if (kPlaces[i] == before || kPlaces[i] == button)
                announceStateChange(i);
        }
    }
}

void Toolbar::mouseMoveEvent(QMouseEvent *event)
{
    // Moving onto a button lights its frame; the bare toolbar puts them out.
    const auto hover = buttonAt(event->position().toPoint());
    if (hover != m_hover) {
        m_hover = hover;
        update();
    }
}

void Toolbar::mousePressEvent(QMouseEvent *event)
{
    // A press off every button stores nullopt.
    m_pressed = buttonAt(event->position().toPoint());
}

void Toolbar::mouseReleaseEvent(QMouseEvent *event)
{
    const auto released = buttonAt(event->position().toPoint());
    const auto pressed = m_pressed;
    // Cleared so a later release with no press on the toolbar cannot click.
    m_pressed.reset();
    // A press on Rectangle released on Ellipse does nothing; so does a press and release on bare
    // toolbar, where both are nullopt.
    if (released && released == pressed)
        emit buttonClicked(*released);
}

bool Toolbar::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        if (const auto button = buttonAt(help->pos()))
            QToolTip::showText(help->globalPos(), toolTipOf(*button), this, buttonRect(*button));
        else
            QToolTip::hideText();
        // Taken here so ButtonStrip's own tooltip handling does not run.
        return true;
    }
    return ButtonStrip::event(event);
}

} // namespace capture
