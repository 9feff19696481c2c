#pragma once

#include "skin/core/VisualState.h"

namespace skin {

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
        virtual void blendState(VisualState state, int alpha) = 0;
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

    VisualState shownState() const { return m_shownState; }
    int fadeOpacity() const { return m_fadeOpacity; }
    bool pointerInside() const { return m_pointerInside; }
    int fadeTimerId() const { return m_fadeTimerId; }
    bool enginePainted() const { return m_enginePainted; }

private:
    void paintButton();
    void startFade();
    void stopFade();

    Host &m_host;
    bool m_enginePainted;
    // The state the button shows, or is fading towards. // OLDSTATE
    VisualState m_shownState;
    // Opacity of the next blend, 0..255. // ALPHALEVEL
    int m_fadeOpacity = 0;
    // The pointer is inside and its leaving will be reported. // MOUSEFLAG
    bool m_pointerInside = false;
    // The running fade timer, 0 when none runs. // TIMERID
    int m_fadeTimerId = 0;
};

} // namespace skin
