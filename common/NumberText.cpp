/*
 * Converts only the longest leading run of digits with at most one point and ignores the rest.
 */
#include "common/NumberText.h"

namespace common {

double leadingNumber(const QString &text)
{
    qsizetype end = 0;
    bool seenPoint = false;
    while (end < text.size()) {
        const QChar c = text.at(end);
        if (c >= u'0' && c <= u'9') {
            ++end;
        } else if (c == u'.' && !seenPoint) {
            seenPoint = true;
            ++end;
        } else {
            // A second point ends the run: "1.2.3" gives 1.2.
            break;
        }
    }
    bool ok = false;
    const double value = text.left(end).toDouble(&ok);
    // A prefix that does not parse, such as "" or a lone ".", gives 0.
    return ok ? value : 0.0;
}

} // namespace common
