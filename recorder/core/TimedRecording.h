#pragma once

#include <QDateTime>
#include <QString>

#include <algorithm>

#include "recorder/core/DateTimeText.h"

namespace recorder {

// The timed recording: once armed, it fires on the clock tick whose text
// equals the target the user typed, and then disarms. The check runs on the
// same tick that sets the clock text, so no target second slips between two
// independent timers; and a tick that comes late checks the seconds it
// stepped over too.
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

    // The same for every second after `previousTick` up to `now` (at most a
    // minute back); the first tick passes an invalid previousTick.
    bool startsOnTick(const QDateTime &previousTick, const QDateTime &now, const QString &target)
    {
        const qint64 stepped = previousTick.isValid() ? previousTick.secsTo(now) : 1;
        for (qint64 back = std::clamp<qint64>(stepped, 1, 60) - 1; back >= 0; --back) {
            if (startsOnTick(clockText(now.addSecs(-back)), target))
                return true;
        }
        return false;
    }

private:
    bool m_armed = false;
};

} // namespace recorder
