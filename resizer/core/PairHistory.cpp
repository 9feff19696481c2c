#include "resizer/core/PairHistory.h"

namespace resizer {

std::optional<int> PairHistory::newest() const
{
    if (m_pairs.isEmpty())
        return std::nullopt;
    return count() - 1;
}

std::optional<int> PairHistory::stepFrom(int step) const
{
    if (m_pairs.isEmpty())
        return std::nullopt;
    const int last = count() - 1;
    const int next = m_shown.value_or(0) + step;
    if (next < 0)
        return last;
    if (next > last)
        return 0;
    return next;
}

} // namespace resizer
