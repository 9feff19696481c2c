#include "resizer/core/PairHistory.h"

namespace resizer {

std::optional<int> PairHistory::showNewest()
{
    if (m_pairs.isEmpty())
        return std::nullopt;
    m_shown = count() - 1;
    return m_shown;
}

std::optional<int> PairHistory::page(int step)
{
    if (m_pairs.isEmpty())
        return std::nullopt;
    const int last = count() - 1;
    const int next = m_shown.value_or(0) + step;
    if (next < 0)
        m_shown = last;
    else if (next > last)
        m_shown = 0;
    else
        m_shown = next;
    return m_shown;
}

} // namespace resizer
