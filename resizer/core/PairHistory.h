#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace resizer {

struct ConvertedPair {
    QString sourcePath; // the file that was read
    QString targetPath; // the bitmap that was written
    bool operator==(const ConvertedPair &) const = default;
};

// convertedPairs: every pair converted since the program started, and which
// one the main window shows. The list only grows; paging wraps around at both ends.
class PairHistory {
public:
    void append(const ConvertedPair &pair) { m_convertedPairs.append(pair); }
    int convertedCount() const { return int(m_convertedPairs.size()); }
    const ConvertedPair &at(int index) const { return m_convertedPairs.at(index); }

    // The index on show, as SourceDisp's Tag has it; empty before the first
    // batch.
    std::optional<int> shown() const { return m_shown; }
    void show(int index) { m_shown = index; }

    // The newest pair; empty when nothing was converted yet.
    std::optional<int> newest() const;

    // One step back (-1) or forward (+1) from the pair on show (from 0 when
    // none is), wrapping around; empty when nothing was converted yet.
    std::optional<int> stepFrom(int step) const;

private:
    QList<ConvertedPair> m_convertedPairs;
    std::optional<int> m_shown;
};

} // namespace resizer
