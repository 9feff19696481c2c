/*
 * Formats a moment as clock text and as a photo file name, neither with leading zeros on month,
 * day or hour.
 */
#include "recorder/core/DateTimeText.h"

namespace recorder {

QString clockText(const QDateTime &when)
{
    return when.toString(QStringLiteral("yyyy-M-d H:mm:ss"));
}

QString photoFileName(const QDateTime &when)
{
    const QDate date = when.date();
    const QTime time = when.time();
    // Unlike clockText, minutes and seconds are also unpadded here.
    return QStringLiteral("%1-%2-%3日%4时%5分%6秒.jpg")
        .arg(date.year())
        .arg(date.month())
        .arg(date.day())
        .arg(time.hour())
        .arg(time.minute())
        .arg(time.second());
}

} // namespace recorder
