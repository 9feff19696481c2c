/*
 * Picks pair indices for the main window's paging.
 */
#include "resizer/core/PairHistory.h"

namespace resizer {

std::optional<int> PairHistory::newest() const
{
    if (m_convertedPairs.isEmpty())
        return std::nullopt;
    return convertedCount() - 1;
}

std::optional<int> PairHistory::stepFrom(int step) const
{
    if (m_convertedPairs.isEmpty())
        return std::nullopt;
    const int last = convertedCount() - 1;
    const int cur = m_shown.value_or(0);
    const int next = cur + step;
    // With three pairs, stepping back from 0 gives 2 and stepping forward from 2 gives 0.
    if (next < 0)
        return last;
    if (next > last)
        return 0;
    return next;
}

} // namespace resizer
