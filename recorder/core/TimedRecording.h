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
// stepped over too. Armed with a length, the recording it starts ends by
// itself that many seconds later; without one it runs until it is stopped.
class TimedRecording {
public:
    // `lengthSeconds` 0: no length.
    void arm(int lengthSeconds = 0)
    {
        m_armed = true;
        m_lengthSeconds = std::max(lengthSeconds, 0);
    }
    void disarm() { m_armed = false; }
    bool armed() const { return m_armed; }
    int lengthSeconds() const { return m_lengthSeconds; }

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
    // minute back); the first tick passes an invalid previousTick. When it
    // fires with a length, the end is counted from the target second.
    bool startsOnTick(const QDateTime &previousTick, const QDateTime &now, const QString &target)
    {
        const qint64 stepped = previousTick.isValid() ? previousTick.secsTo(now) : 1;
        for (qint64 back = std::clamp<qint64>(stepped, 1, 60) - 1; back >= 0; --back) {
            const QDateTime second = now.addSecs(-back);
            if (startsOnTick(clockText(second), target)) {
                m_stopAt = m_lengthSeconds > 0 ? second.addSecs(m_lengthSeconds) : QDateTime();
                return true;
            }
        }
        return false;
    }

    // When the running timed recording ends by itself; invalid when it
    // doesn't (no length, or no timed recording running).
    QDateTime stopsAt() const { return m_stopAt; }
    // True once, on the first tick at or after that end.
    bool stopsOnTick(const QDateTime &now)
    {
        if (!m_stopAt.isValid() || now < m_stopAt)
            return false;
        m_stopAt = QDateTime();
        return true;
    }
    // The recording ended otherwise (stopped by the user, cut short): no
    // end is pending any more.
    void recordingEnded() { m_stopAt = QDateTime(); }

private:
    bool m_armed = false;
    int m_lengthSeconds = 0;
    QDateTime m_stopAt;
};

} // namespace recorder
