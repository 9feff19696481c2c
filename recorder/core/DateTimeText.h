#pragma once

#include <QDateTime>
#include <QString>

namespace recorder {

// The clock's text, "2014-1-6 17:23:00": year-month-day without leading
// zeros, then the time as H:mm:ss. A timed recording starts when this text
// equals the target the user typed, so both must use one form.
QString clockText(const QDateTime &when);

// A photo's file name for the moment it was taken, "2014-1-6日9时5分7秒.jpg":
// the date joined by "-" (a file name can't hold "/"), then hour, minute and
// second without leading zeros.
QString photoFileName(const QDateTime &when);

// The name itself, or, while `taken(name)` says a file of that name exists,
// the name with " (2)", " (3)", ... before its extension, so a second photo
// in the same second never replaces the first.
template <typename Taken> QString freeName(const QString &name, Taken taken)
{
    if (!taken(name))
        return name;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot < 0 ? name : name.left(dot);
    const QString extension = dot < 0 ? QString() : name.mid(dot);
    for (int number = 2;; ++number) {
        const QString candidate = QStringLiteral("%1 (%2)%3").arg(stem).arg(number).arg(extension);
        if (!taken(candidate))
            return candidate;
    }
}

} // namespace recorder
