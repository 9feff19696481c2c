#pragma once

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

    bool operator==(const ButtonLook &) const = default;
};

// The four pre-rendered looks of one push button (normal, hot, pressed,
// disabled) and the picture currently shown, into which state changes are
// faded. Repaints copy the shown picture; only size, caption, font or focus
// changes render the four images again.
class ButtonImages {
public:
    static constexpr int StateCount = 4;

    void render(const ButtonLook &look, const QImage &buttonStrip);
    const ButtonLook &look() const { return m_look; }

    const QImage &state(int n) const { return m_states[n]; }

    // Lays the image of state n over the shown picture at the opacity.
    void blend(int n, int alpha);
    const QImage &shown() const { return m_shown; }

private:
    ButtonLook m_look;
    std::array<QImage, StateCount> m_states;
    QImage m_shown;
};

} // namespace skin
