#include "skin/core/ButtonStateMachine.h"

namespace skin {

ButtonStateMachine::ButtonStateMachine(Host &host, bool enginePainted, bool enabled)
    : m_host(host)
    , m_enginePainted(enginePainted)
    , m_OLDSTATE(enabled ? StateNormal : StateDisabled)
{
}

void ButtonStateMachine::PaintButton()
{
    // A disabled button always shows its disabled look, whatever the pointer did.
    if (!m_host.isEnabled())
        m_OLDSTATE = StateDisabled;
    if (!m_enginePainted)
        return;
    m_host.blendState(m_OLDSTATE, m_ALPHALEVEL);
}

void ButtonStateMachine::StartFade()
{
    // One timer per button: a second entry while a fade runs only changes
    // where the running fade is heading.
    if (m_TIMERID != 0)
        return;
    m_TIMERID = m_host.startFadeTimer();
}

void ButtonStateMachine::StopFade()
{
    if (m_TIMERID == 0)
        return;
    m_host.stopFadeTimer(m_TIMERID);
    m_TIMERID = 0;
}

void ButtonStateMachine::systemPaint()
{
    StopFade();
    m_ALPHALEVEL = 255;
    PaintButton();
}

void ButtonStateMachine::mouseMove(bool inside)
{
    if (m_MOUSEFLAG == 0) {
        m_MOUSEFLAG = 1;
        m_OLDSTATE = StateHot;
        m_ALPHALEVEL = 0;
        StartFade();
    } else if (!inside) {
        // Dragged off while held: show the held state at once.
        StopFade();
        m_ALPHALEVEL = 255;
        PaintButton();
    }
}

void ButtonStateMachine::mouseLeave()
{
    m_MOUSEFLAG = 0;
    m_OLDSTATE = StateHot;
    m_ALPHALEVEL = 140;
    PaintButton();
    m_OLDSTATE = StateNormal;
    m_ALPHALEVEL = 0;
    StartFade();
}

void ButtonStateMachine::press()
{
    StopFade();
    m_OLDSTATE = StatePressed;
    m_ALPHALEVEL = 255;
    PaintButton();
    m_ALPHALEVEL = 0;
}

void ButtonStateMachine::release()
{
    m_MOUSEFLAG = 0;
    m_OLDSTATE = StateNormal;
    m_ALPHALEVEL = 60;
    StartFade();
}

void ButtonStateMachine::spaceReleased()
{
    m_MOUSEFLAG = 0;
    m_ALPHALEVEL = 0;
    m_OLDSTATE = StateNormal;
    StartFade();
}

void ButtonStateMachine::focusChanged()
{
    m_ALPHALEVEL = 0;
    StartFade();
}

void ButtonStateMachine::enabledChanged(bool enabled)
{
    m_OLDSTATE = enabled ? StateNormal : StateDisabled;
    PaintButton();
}

void ButtonStateMachine::resized()
{
    StopFade();
    m_ALPHALEVEL = 255;
    PaintButton();
}

void ButtonStateMachine::fadeTick()
{
    int alpha = m_ALPHALEVEL;
    PaintButton();
    alpha += FadeStep;
    if (alpha > 255) {
        StopFade();
        alpha = 0;
    }
    m_ALPHALEVEL = alpha;
}

} // namespace skin
