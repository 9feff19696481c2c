/*
 * Drives one push button's skinned look: handle feeds the button's events to the state machine and
 * returns true only for events the button must not see. The machine calls back through the Host
 * methods, starting and stopping a precise timer on the button and asking blendState to mix a
 * state image into the shown picture. That picture is then put on screen by an immediate repaint
 * flagged as a fade paint. Any other paint event counts as a system repaint: it re-renders stale
 * images, tells the machine, and draws the shown picture. Work that must follow the button's own
 * handling of focus, left release and space release is deferred with afterDefault.
 */
#include "skin/ui/PushButtonSkin.h"

#include "skin/core/ButtonRegion.h"
#include "skin/ui/ControlKind.h"
#include "skin/ui/WindowCaption.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHoverEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QTimerEvent>

namespace skin {

PushButtonSkin::PushButtonSkin(QAbstractButton *button, const QImage &buttonStrip)
    : m_button(button)
    , m_strip(buttonStrip)
    , m_machine(*this, isEnginePainted(button), button->isEnabled())
{
    prepareButton();
}

PushButtonSkin::~PushButtonSkin() = default;

void PushButtonSkin::prepareButton()
{
    renderButtonStates();
    // Hover moves are how the pointer's return over a released button is seen.
    m_button->setAttribute(Qt::WA_Hover, true);
    applyRegion();
}

ButtonLook PushButtonSkin::currentLook() const
{
    // paint compares this against the look the images were rendered with, so a change in size,
    // caption, font, focus or pixel ratio re-renders them.
    return {m_button->size(), windowCaption(m_button), m_button->font(),
        QApplication::focusWidget() == m_button, m_button->devicePixelRatio()};
}

void PushButtonSkin::renderButtonStates()
{
    m_images.render(currentLook(), m_strip);
}

void PushButtonSkin::applyRegion()
{
    const QRegion region = buttonRegion(m_button->size());
    // An empty region clears the mask, leaving the button's full rectangle visible.
    if (region.isEmpty())
        m_button->clearMask();
    else
        m_button->setMask(region);
}

int PushButtonSkin::startFadeTimer()
{
    return m_button->startTimer(ButtonStateMachine::FadePeriodMs, Qt::PreciseTimer);
}

void PushButtonSkin::stopFadeTimer(int id)
{
    m_button->killTimer(id);
}

bool PushButtonSkin::isEnabled() const
{
    return m_button->isEnabled();
}

void PushButtonSkin::blendState(VisualState state, int alpha)
{
    m_images.blend(state, alpha);
    // Inside a system paint, the paint event under way draws the blended picture itself, so no
    // second repaint is asked for; alpha 0 also skips the repaint.
    if (m_inSystemPaint || alpha == 0)
        return;
    // Show the new picture now, marked so the paint is not taken for a
    // system repaint (which would end the fade).
    m_fadePaint = true;
    m_button->repaint();
    m_fadePaint = false;
}

bool PushButtonSkin::paint()
{
    // When the machine does not paint the button itself, false lets the style draw it.
    if (!m_machine.enginePainted())
        return false;
    if (!m_fadePaint) {
        // A changed caption or font must not leave stale images behind.
        if (currentLook() != m_images.look())
            renderButtonStates();
        m_inSystemPaint = true;
        m_machine.systemPaint();
        m_inSystemPaint = false;
    }
    QPainter painter(m_button);
    painter.drawImage(0, 0, m_images.shown());
    return true;
}

template <typename Action> void PushButtonSkin::afterDefault(Action action)
{
    // Posted events (the button's own update requests) are delivered before a
    // zero timer fires, so the action comes after the button's repaint.
    QTimer::singleShot(0, m_button, [this, guard = m_button, action]() {
        if (guard)
            action();
    });
}

bool PushButtonSkin::handle(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Paint:
        return paint();
    case QEvent::Resize:
        renderButtonStates();
        applyRegion();
        // resized may blend states too; the flag keeps blendState from forcing repaints while the
        // resize is handled, and returning false lets the button see the resize.
        m_inSystemPaint = true;
        m_machine.resized();
        m_inSystemPaint = false;
        return false;
    case QEvent::FontChange:
        renderButtonStates();
        return false;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        afterDefault([this]() {
            renderButtonStates();
            m_machine.focusChanged();
        });
        return false;
    case QEvent::EnabledChange:
        m_machine.enabledChanged(m_button->isEnabled());
        return false;
    case QEvent::HoverEnter:
    case QEvent::HoverMove: {
        const auto *hover = static_cast<QHoverEvent *>(event);
        m_machine.mouseMove(m_button->rect().contains(hover->position().toPoint()));
        // The engine owns the look: the style's hover repaints would cut fades short.
        return m_machine.enginePainted();
    }
    case QEvent::HoverLeave:
        return m_machine.enginePainted();
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        m_machine.mouseMove(m_button->rect().contains(mouse->position().toPoint()));
        return false;
    }
    case QEvent::Leave:
        m_machine.mouseLeave();
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Only the left button counts, and a double click is taken as another press.
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            m_machine.press();
        return false;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            afterDefault([this]() { m_machine.release(); });
        return false;
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Auto-repeat events are ignored, so holding space gives one press and one release.
        if (key->key() == Qt::Key_Space && !key->isAutoRepeat())
            m_machine.press();
        return false;
    }
    case QEvent::KeyRelease: {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Space && !key->isAutoRepeat())
            afterDefault([this]() { m_machine.spaceReleased(); });
        return false;
    }
    case QEvent::Timer:
        // An id of 0 means no fade is running; only the fade's own timer is swallowed, and any
        // other timer of the button passes on.
        if (m_machine.fadeTimerId() != 0
            && static_cast<QTimerEvent *>(event)->timerId() == m_machine.fadeTimerId()) {
            m_machine.fadeTick();
            return true;
        }
        return false;
    default:
        return false;
    }
}

} // namespace skin
