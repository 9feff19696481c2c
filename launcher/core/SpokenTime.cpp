#include "launcher/core/SpokenTime.h"

namespace launcher {

namespace {

// A number from 10 up: its tens word, then its unit unless that is zero.
void appendTwoDigits(QList<int> &out, int value)
{
    out << clips::kFirstTen + value / 10;
    if (value % 10 != 0)
        out << clips::kFirstDigit + value % 10;
}

} // namespace

QList<int> clipsForTime(int hour, int minute)
{
    QList<int> out {clips::kFirstOpening, clips::kSecondOpening};
    if (hour >= 10)
        appendTwoDigits(out, hour);
    else
        out << clips::kFirstDigit + hour; // hour 0 says "zero"
    out << clips::kAfterHour;
    if (minute >= 10)
        appendTwoDigits(out, minute);
    else if (minute >= 1)
        out << clips::kFirstDigit << clips::kFirstDigit + minute; // "zero seven"
    if (minute != 0)
        out << clips::kAfterMinutes;
    return out;
}

} // namespace launcher
