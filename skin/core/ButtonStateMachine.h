#pragma once

namespace skin {

// The visual states of a skinned push button.
enum ButtonState { StateNormal = 0, StateHot = 1, StatePressed = 2, StateDisabled = 3 };

// How a skinned push button reacts to what happens to it: which state it
// shows, at what opacity the next picture is laid over the current one, and
// when the fade timer runs. It knows nothing of widgets; the host carries out
// the drawing and the timer.
class ButtonStateMachine {
public:
    class Host {
    public:
        virtual ~Host() = default;
        // Starts the fade timer; returns its id, 0 when none could be made.
        virtual int startFadeTimer() = 0;
        virtual void stopFadeTimer(int id) = 0;
        // Lays the image of `state` over the shown picture at `alpha`.
        virtual void blendState(int state, int alpha) = 0;
        virtual bool isEnabled() const = 0;
    };

    static constexpr int FadePeriodMs = 15;
    static constexpr int FadeStep = 3;

    // enginePainted is false for buttons that keep their own drawing (they
    // follow the same bookkeeping, but nothing is blended for them).
    ButtonStateMachine(Host &host, bool enginePainted, bool enabled);

    // A paint the button did not ask for: the fade stops and the current
    // state is shown fully.
    void systemPaint();
    // The pointer moved; `inside` tells whether it is over the button.
    void mouseMove(bool inside);
    void mouseLeave();
    void press();
    void release();
    void spaceReleased();
    // Focus entered or left (the host renders the images again first).
    void focusChanged();
    void enabledChanged(bool enabled);
    // Resize: the host rendered new images; show the current state fully.
    void resized();
    void fadeTick();

    int OLDSTATE() const { return m_OLDSTATE; }
    int ALPHALEVEL() const { return m_ALPHALEVEL; }
    int MOUSEFLAG() const { return m_MOUSEFLAG; }
    int TIMERID() const { return m_TIMERID; }
    bool enginePainted() const { return m_enginePainted; }

private:
    void PaintButton();
    void StartFade();
    void StopFade();

    Host &m_host;
    bool m_enginePainted;
    int m_OLDSTATE;
    int m_ALPHALEVEL = 0;
    int m_MOUSEFLAG = 0;
    int m_TIMERID = 0;
};

} // namespace skin
