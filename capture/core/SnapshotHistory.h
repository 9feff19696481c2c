#pragma once

#include "capture/core/SnapshotCodec.h"

#include <QByteArray>
#include <QImage>

#include <optional>
#include <vector>

namespace capture {

// Every state of the annotated capture, for undo and redo. Entry 0 is never
// used; entry 1 is the clean capture. The position is the entry shown, the
// top the newest entry redo may reach.
//
// Entries are deltas against the clean capture (see SnapshotCodec.h), which
// is kept decoded: rebuilding any entry is then one copy of the screen plus
// the changed pixels, and fifty annotations cost one screen image and some
// kilobytes instead of fifty screen images.
class SnapshotHistory {
public:
    // The clean capture becomes entry 1 (the position moves on by one, from
    // the 0 a new history has).
    void takeFirst(const QImage &picture);
    // A finished annotation: a new entry after the one shown; anything that
    // redo could have reached beyond it is dropped.
    void commit(const QImage &picture);
    // Steps back. Returns the picture to show, or nothing when the step went
    // past the clean capture: the position stays 1, the top is kept, and the
    // caller discards the selection.
    std::optional<QImage> undo();
    // Steps forward; nothing when already at the top.
    std::optional<QImage> redo();
    // Back to the clean capture alone (a resize starts over).
    void truncate();

    int position() const { return m_position; }
    int top() const { return m_top; }
    int lastIndex() const { return static_cast<int>(m_entries.size()) - 1; }
    // The picture of entry i (1 <= i <= lastIndex()).
    QImage picture(int index) const;
    // Memory held: the clean capture's pixels plus every stored entry.
    qsizetype storedBytes() const;

private:
    QImage m_base;
    // History, HistPos and HistTop.
    std::vector<QByteArray> m_entries = std::vector<QByteArray>(1);
    int m_position = 0;
    int m_top = 0;
};

} // namespace capture
