#include "resizer/core/ScaleChoice.h"

namespace resizer {

QStringList scaleChoices()
{
    return {QStringLiteral("150%"), QStringLiteral("120%"), QStringLiteral("80%"), QStringLiteral("60%"),
        QStringLiteral("40%"), QStringLiteral("20%"), QStringLiteral("10%"), QStringLiteral("5%")};
}

float scaleFromText(const QString &text)
{
    // Only the leading run of digits and the first decimal point count; the
    // rest ("%", a unit, stray text) is ignored rather than refused.
    QString number;
    bool seenPoint = false;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9') {
            number += c;
        } else if (c == u'.' && !seenPoint) {
            seenPoint = true;
            number += c;
        } else {
            break;
        }
    }
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok)
        return 0.0f;
    return static_cast<float>(value) / 100.0f;
}

bool startAllowed(float scaleFactor, bool haveFiles)
{
    return scaleFactor <= 1.5f && scaleFactor > 0.0f && scaleFactor != 1.0f && haveFiles;
}

} // namespace resizer
