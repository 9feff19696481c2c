/*
 * Keeps the undo history as deltas against one decoded base. takeFirst stores the clean capture as
 * both the base and entry 1, and commit appends a delta after the current position. undo, redo and
 * picture decode entries on demand. takeFirst must come before commit, since every entry is
 * encoded against m_base.
 */
#include "capture/core/SnapshotHistory.h"

namespace capture {

void SnapshotHistory::takeFirst(const QImage &picture)
{
    m_base = toSnapshotFormat(picture);
    m_position += 1;
    m_top = m_position;
    m_entries.resize(size_t(m_position) + 1);
    m_entries[size_t(m_position)] = encodeDelta(m_base, m_base);
}

void SnapshotHistory::commit(const QImage &picture)
{
    m_position += 1;
    m_top = m_position;
    m_entries.resize(size_t(m_position) + 1);
    m_entries[size_t(m_position)] = encodeDelta(m_base, toSnapshotFormat(picture));
}

std::optional<QImage> SnapshotHistory::undo()
{
    m_position -= 1;
    if (m_position >= 1)
        return picture(m_position);
    // Clamping at 1 means a further undo past the start also returns nothing and leaves the
    // position at 1.
    m_position = 1;
    return std::nullopt;
}

std::optional<QImage> SnapshotHistory::redo()
{
    m_position += 1;
    if (m_position > m_top) {
        m_position = m_top;
        return std::nullopt;
    }
    return picture(m_position);
}

void SnapshotHistory::truncate()
{
    m_position = 1;
    m_top = 1;
    m_entries.resize(2);
}

QImage SnapshotHistory::picture(int index) const
{
    if (index < 1 || index > lastIndex())
        return {};
    return decodeDelta(m_base, m_entries[size_t(index)]);
}

qsizetype SnapshotHistory::storedBytes() const
{
    qsizetype total = m_base.sizeInBytes();
    for (const QByteArray &entry : m_entries)
        total += entry.size();
    return total;
}

} // namespace capture
