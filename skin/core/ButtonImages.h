#pragma once

#include "skin/core/VisualState.h"

#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>
#include <array>

namespace skin {

// What a push button's four state images are drawn from.
struct ButtonLook {
    QSize size;
    QString caption;
    QFont font;
    bool focused = false;
    // Device pixels per pixel of the screen the button is on: the images
    // carry that many, so captions are as sharp as any other text.
    qreal devicePixelRatio = 1.0;

    bool operator==(const ButtonLook &) const = default;
};

// The four pre-rendered looks of one push button (normal, hot, pressed,
// disabled) and the picture currently shown, into which state changes are
// faded. Repaints copy the shown picture; only size, caption, font or focus
// changes render the images again. Each look is drawn the first time it is
// needed, so a button that is never hovered or pressed never pays for those.
class ButtonImages {
public:
    void render(const ButtonLook &look, const QImage &buttonStrip);
    const ButtonLook &look() const { return m_look; }

    // Null for an empty size.
    const QImage &state(VisualState state) const;

    // Lays the image of a state over the shown picture at the opacity.
    void blend(VisualState state, int alpha);
    const QImage &shown() const { return m_shown; }

private:
    QImage renderState(int n) const;

    ButtonLook m_look;
    QImage m_strip;
    mutable std::array<QImage, VisualStateCount> m_states;
    QImage m_shown;
};

} // namespace skin
