#pragma once

#include <QString>

namespace recorder {

// The timed recording: once armed, it fires on the clock tick whose text
// equals the target the user typed, and then disarms. The check runs on the
// same tick that sets the clock text, so no target second slips between two
// independent timers.
class TimedRecording {
public:
    // Arming again while armed changes nothing.
    void arm() { m_armed = true; }
    bool armed() const { return m_armed; }

    // True exactly once: on the first tick, after arming, whose clock text
    // equals the target character for character.
    bool startsOnTick(const QString &clockText, const QString &target)
    {
        if (!m_armed || clockText != target)
            return false;
        m_armed = false;
        return true;
    }

private:
    bool m_armed = false;
};

} // namespace recorder
