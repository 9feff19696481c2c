/*
 * Supplies the scale box entries, reads its text as a fraction and judges from that fraction
 * whether a batch may start.
 */
#include "resizer/core/ScaleChoice.h"

#include "common/NumberText.h"

namespace resizer {

QStringList scaleChoices()
{
    return {QStringLiteral("150%"), QStringLiteral("120%"), QStringLiteral("80%"), QStringLiteral("60%"),
        QStringLiteral("40%"), QStringLiteral("20%"), QStringLiteral("10%"), QStringLiteral("5%")};
}

float scaleFromText(const QString &text)
{
    return static_cast<float>(common::leadingNumber(text)) / 100.0f;
}

bool startAllowed(float scaleFactor, bool haveFiles)
{
    // A NaN scale fails each of these comparisons, so it never allows a start.
    return scaleFactor <= 1.5f && scaleFactor > 0.0f && scaleFactor != 1.0f && haveFiles;
}

} // namespace resizer
