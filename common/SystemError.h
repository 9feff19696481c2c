#pragma once

#include <QString>

class QFileDevice;

namespace common {

// The reason a file operation failed, in Chinese. The system and Qt describe
// failures (missing file, no permission, disk full, a folder where a file was
// expected...) in English; the common ones are given in the user's language,
// anything rarer as a general Chinese reason, with the system's own words
// written to standard error. A text that is Chinese already is kept.
QString readableReason(const QFileDevice &file);
QString readableReason(const QString &systemText);
QString reasonForErrno(int errorNumber);

// The Chinese reason for a system error whose words appear somewhere inside a
// longer library text ("Could not open device: Permission denied"), or an
// empty string when none does.
QString systemReasonWithin(const QString &text);

// Whether a text is in Chinese already (holds Chinese characters).
bool isChineseText(const QString &text);

// For paths that are a pipe, a device or a socket where a file was expected.
QString notRegularFileReason();

} // namespace common
