#pragma once

#include "skin/core/ButtonImages.h"
#include "skin/core/ButtonStateMachine.h"

#include <QImage>
#include <QPointer>

class QAbstractButton;
class QEvent;

namespace skin {

// The skin of one push button: its four state images, the picture shown on
// screen, and the state table driven by the button's events. Qt paints only
// inside paint events, so every change is blended into the shown picture
// first and then shown by an immediate repaint that is marked as the skin's
// own; any other paint event counts as a system repaint.
class PushButtonSkin : private ButtonStateMachine::Host {
public:
    PushButtonSkin(QAbstractButton *button, const QImage &buttonStrip);
    ~PushButtonSkin() override;

    // Handles one event of the button; true when the button must not see it.
    bool handle(QEvent *event);

    const ButtonStateMachine &machine() const { return m_machine; }
    const ButtonImages &images() const { return m_images; }

private:
    int startFadeTimer() override;
    void stopFadeTimer(int id) override;
    void blendState(VisualState state, int alpha) override;
    bool isEnabled() const override;

    void prepareButton();
    ButtonLook currentLook() const;
    void renderButtonStates();
    void applyRegion();
    bool paint();
    // Runs after the button's own handling of the current event has finished
    // (and any repaint it asked for has happened).
    template <typename Action> void afterDefault(Action action);

    QPointer<QAbstractButton> m_button;
    QImage m_strip;
    ButtonImages m_images;
    ButtonStateMachine m_machine;
    bool m_inSystemPaint = false;
    bool m_fadePaint = false;
};

} // namespace skin
