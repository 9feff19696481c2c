#pragma once

#include <QString>

namespace common {

// The number a text begins with: a run of ASCII digits with at most one
// decimal point ("12.5%" gives 12.5, "12abc" 12, "abc" and "" 0). The rest of
// the text (a "%", a unit, stray letters) is ignored rather than refused, and
// nothing is skipped before the number.
double leadingNumber(const QString &text);

} // namespace common
