#pragma once

#include <QtGlobal>

namespace recorder {

// Fits frames that arrive at the source's own pace into a file of a fixed
// frame rate, by their timestamps: a frame that comes late is written more
// than once, one that comes early for its slot is left out, so the file
// plays at real speed whatever the device delivers.
class FramePacer {
public:
    explicit FramePacer(int framesPerSecond)
        : m_framesPerSecond(framesPerSecond)
    {
    }

    // How many times to write the frame stamped `timestampNs` (nanoseconds,
    // any origin; the first frame is slot 0).
    int copiesOf(qint64 timestampNs)
    {
        if (!m_started) {
            m_started = true;
            m_origin = timestampNs;
        }
        const qint64 elapsed = timestampNs - m_origin;
        // The slot whose start lies nearest to the timestamp.
        const qint64 slot = (elapsed * m_framesPerSecond + 500000000) / 1000000000;
        if (slot < m_nextSlot)
            return 0;
        const int copies = int(slot - m_nextSlot + 1);
        m_nextSlot = slot + 1;
        return copies;
    }

private:
    int m_framesPerSecond;
    bool m_started = false;
    qint64 m_origin = 0;
    qint64 m_nextSlot = 0;
};

} // namespace recorder
