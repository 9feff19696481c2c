#include "capture/core/SnapshotHistory.h"

namespace capture {

void SnapshotHistory::takeFirst(const QImage &picture)
{
    m_base = toSnapshotFormat(picture);
    m_pos += 1;
    m_top = m_pos;
    m_entries.resize(size_t(m_pos) + 1);
    m_entries[size_t(m_pos)] = encodeDelta(m_base, m_base);
}

void SnapshotHistory::commit(const QImage &picture)
{
    m_pos += 1;
    m_top = m_pos;
    m_entries.resize(size_t(m_pos) + 1);
    m_entries[size_t(m_pos)] = encodeDelta(m_base, toSnapshotFormat(picture));
}

std::optional<QImage> SnapshotHistory::undo()
{
    m_pos -= 1;
    if (m_pos >= 1)
        return picture(m_pos);
    m_pos = 1;
    return std::nullopt;
}

std::optional<QImage> SnapshotHistory::redo()
{
    m_pos += 1;
    if (m_pos > m_top) {
        m_pos = m_top;
        return std::nullopt;
    }
    return picture(m_pos);
}

void SnapshotHistory::truncate()
{
    m_pos = 1;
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
