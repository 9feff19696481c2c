#pragma once

#include <QString>

class QFileDevice;

namespace common {

// The reason a file operation failed, in Chinese. The system and Qt describe
// the common failures (missing file, no permission, disk full, a folder where
// a file was expected...) in English; those are given in the user's language,
// anything rarer keeps the system's own words.
QString readableReason(const QFileDevice &file);
QString readableReason(const QString &systemText);
QString reasonForErrno(int errorNumber);

// For paths that are a pipe, a device or a socket where a file was expected.
QString notRegularFileReason();

} // namespace common
