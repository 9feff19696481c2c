/*
 * Sets, for each event, the state a skinned button moves to and the opacity its next blend starts
 * at. fadeTick runs on each tick of the host's fade timer: it blends that state over the shown
 * picture and raises the opacity by FadeStep until it passes 255, then stops the timer. Events
 * that must show a state at once stop the fade and paint at 255 instead. All drawing and timers go
 * through Host.
 */
#include "skin/core/ButtonStateMachine.h"

namespace skin {

ButtonStateMachine::ButtonStateMachine(Host &host, bool enginePainted, bool enabled)
    : m_host(host)
    , m_enginePainted(enginePainted)
    , m_shownState(enabled ? VisualState::Normal : VisualState::Disabled)
{
}

void ButtonStateMachine::paintButton()
{
    // A disabled button always shows its disabled look, whatever the pointer did.
    if (!m_host.isEnabled())
        m_shownState = VisualState::Disabled;
    if (!m_enginePainted)
        return;
    m_host.blendState(m_shownState, m_fadeOpacity);
}

void ButtonStateMachine::startFade()
{
    // One timer per button: a second entry while a fade runs only changes
    // where the running fade is heading.
    if (m_fadeTimerId != 0)
        return;
    // When the host returns 0, no id is kept, and the next startFade tries again.
    m_fadeTimerId = m_host.startFadeTimer();
}

void ButtonStateMachine::stopFade()
{
    if (m_fadeTimerId == 0)
        return;
    m_host.stopFadeTimer(m_fadeTimerId);
    m_fadeTimerId = 0;
}

void ButtonStateMachine::systemPaint()
{
    stopFade();
    m_fadeOpacity = 255;
    paintButton();
}

void ButtonStateMachine::mouseMove(bool inside)
{
    // Only the first move after the pointer enters starts the hot fade; later moves inside change
    // nothing.
    if (!m_pointerInside) {
        m_pointerInside = true;
        m_shownState = VisualState::Hot;
        m_fadeOpacity = 0;
        startFade();
    } else if (!inside) {
        // Dragged off while held: show the held state at once.
        stopFade();
        m_fadeOpacity = 255;
        paintButton();
    }
}

void ButtonStateMachine::mouseLeave()
{
    m_pointerInside = false;
    m_shownState = VisualState::Hot;
    // The hot look is laid over the shown picture at 140 at once, then a fade towards normal
    // starts from 0.
    m_fadeOpacity = 140;
    paintButton();
    m_shownState = VisualState::Normal;
    m_fadeOpacity = 0;
    startFade();
}

void ButtonStateMachine::press()
{
    stopFade();
    m_shownState = VisualState::Pressed;
    m_fadeOpacity = 255;
    paintButton();
    // After the immediate full paint the opacity is reset, so the fade started by release or
    // spaceReleased starts from its own value; no timer runs while held.
    m_fadeOpacity = 0;
}

void ButtonStateMachine::release()
{
    m_pointerInside = false;
    m_shownState = VisualState::Normal;
    // Starting at 60 instead of 0 makes this fade back to normal take fewer ticks.
    m_fadeOpacity = 60;
    startFade();
}

void ButtonStateMachine::spaceReleased()
{
    m_pointerInside = false;
    m_fadeOpacity = 0;
    m_shownState = VisualState::Normal;
    startFade();
}

void ButtonStateMachine::focusChanged()
{
    m_fadeOpacity = 0;
    startFade();
}

void ButtonStateMachine::enabledChanged(bool enabled)
{
    m_shownState = enabled ? VisualState::Normal : VisualState::Disabled;
    paintButton();
}

void ButtonStateMachine::resized()
{
    stopFade();
    m_fadeOpacity = 255;
    paintButton();
}

void ButtonStateMachine::fadeTick()
{
    // The current opacity is blended first, then raised. From 0 the blends run 0, 3, ..., 255, and
    // the step to 258 stops the timer and resets the opacity to 0: 86 blends in all.
    int alpha = m_fadeOpacity;
    paintButton();
    alpha += FadeStep;
    if (alpha > 255) {
        stopFade();
        alpha = 0;
    }
    m_fadeOpacity = alpha;
}

} // namespace skin
