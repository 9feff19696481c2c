#include "capture/core/SnapshotHistory.h"

namespace capture {

void SnapshotHistory::takeFirst(const QImage &picture)
{
    m_base = toSnapshotFormat(picture);
    m_HistPos += 1;
    m_HistTop = m_HistPos;
    m_History.resize(size_t(m_HistPos) + 1);
    m_History[size_t(m_HistPos)] = encodeDelta(m_base, m_base);
}

void SnapshotHistory::commit(const QImage &picture)
{
    m_HistPos += 1;
    m_HistTop = m_HistPos;
    m_History.resize(size_t(m_HistPos) + 1);
    m_History[size_t(m_HistPos)] = encodeDelta(m_base, toSnapshotFormat(picture));
}

std::optional<QImage> SnapshotHistory::undo()
{
    m_HistPos -= 1;
    if (m_HistPos >= 1)
        return picture(m_HistPos);
    m_HistPos = 1;
    return std::nullopt;
}

std::optional<QImage> SnapshotHistory::redo()
{
    m_HistPos += 1;
    if (m_HistPos > m_HistTop) {
        m_HistPos = m_HistTop;
        return std::nullopt;
    }
    return picture(m_HistPos);
}

void SnapshotHistory::truncate()
{
    m_HistPos = 1;
    m_HistTop = 1;
    m_History.resize(2);
}

QImage SnapshotHistory::picture(int index) const
{
    if (index < 1 || index > lastIndex())
        return {};
    return decodeDelta(m_base, m_History[size_t(index)]);
}

qsizetype SnapshotHistory::storedBytes() const
{
    qsizetype total = m_base.sizeInBytes();
    for (const QByteArray &entry : m_History)
        total += entry.size();
    return total;
}

} // namespace capture
