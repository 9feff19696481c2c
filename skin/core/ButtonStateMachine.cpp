#include "skin/core/ButtonStateMachine.h"

namespace skin {

ButtonStateMachine::ButtonStateMachine(Host &host, bool enginePainted, bool enabled)
    : m_host(host)
    , m_enginePainted(enginePainted)
    , m_oldState(enabled ? StateNormal : StateDisabled)
{
}

void ButtonStateMachine::paint()
{
    // A disabled button always shows its disabled look, whatever the pointer did.
    if (!m_host.isEnabled())
        m_oldState = StateDisabled;
    if (!m_enginePainted)
        return;
    m_host.blendState(m_oldState, m_alphaLevel);
}

void ButtonStateMachine::startFade()
{
    // One timer per button: a second entry while a fade runs only changes
    // where the running fade is heading.
    if (m_timerId != 0)
        return;
    m_timerId = m_host.startFadeTimer();
}

void ButtonStateMachine::stopFade()
{
    if (m_timerId == 0)
        return;
    m_host.stopFadeTimer(m_timerId);
    m_timerId = 0;
}

void ButtonStateMachine::systemPaint()
{
    stopFade();
    m_alphaLevel = 255;
    paint();
}

void ButtonStateMachine::mouseMove(bool inside)
{
    if (m_mouseFlag == 0) {
        m_mouseFlag = 1;
        m_oldState = StateHot;
        m_alphaLevel = 0;
        startFade();
    } else if (!inside) {
        // Dragged off while held: show the held state at once.
        stopFade();
        m_alphaLevel = 255;
        paint();
    }
}

void ButtonStateMachine::mouseLeave()
{
    m_mouseFlag = 0;
    m_oldState = StateHot;
    m_alphaLevel = 140;
    paint();
    m_oldState = StateNormal;
    m_alphaLevel = 0;
    startFade();
}

void ButtonStateMachine::press()
{
    stopFade();
    m_oldState = StatePressed;
    m_alphaLevel = 255;
    paint();
    m_alphaLevel = 0;
}

void ButtonStateMachine::release()
{
    m_mouseFlag = 0;
    m_oldState = StateNormal;
    m_alphaLevel = 60;
    startFade();
}

void ButtonStateMachine::spaceReleased()
{
    m_mouseFlag = 0;
    m_alphaLevel = 0;
    m_oldState = StateNormal;
    startFade();
}

void ButtonStateMachine::focusChanged()
{
    m_alphaLevel = 0;
    startFade();
}

void ButtonStateMachine::enabledChanged(bool enabled)
{
    m_oldState = enabled ? StateNormal : StateDisabled;
    paint();
}

void ButtonStateMachine::resized()
{
    stopFade();
    m_alphaLevel = 255;
    paint();
}

void ButtonStateMachine::fadeTick()
{
    int alpha = m_alphaLevel;
    paint();
    alpha += FadeStep;
    if (alpha > 255) {
        stopFade();
        alpha = 0;
    }
    m_alphaLevel = alpha;
}

} // namespace skin
