#pragma once

#include <QString>

#include "common/Outcome.h"
#include "sitebuilder/core/ProfileDocument.h"

namespace sitebuilder {

// The reader's buffer sizes: a value comes back with at most bufferSize - 1
// bytes of GBK text. kWholeValue returns the value uncut.
inline constexpr int kShortValueBuffer = 255;
inline constexpr int kWholeValue = 0;

// ReadProfileString: the value of section/key in the profile file at path, read with the
// service's rules (see ProfileDocument); the empty text when the file,
// section or key is missing.
QString readProfileString(
    const QString &section, const QString &key, const QString &path, int bufferSize = kShortValueBuffer);

// WriteProfileString: sets one value, creating the file on the first write. The file is replaced
// atomically, so a failure leaves the old file as it was.
common::Outcome writeProfileString(
    const QString &section, const QString &key, const QString &value, const QString &path);

// The integer at the start of a value, as the service's integer reading
// takes it: blanks and one sign may come first, and reading stops at the
// first character that is not a digit ("3 pages" gives 3, "abc" 0). Values
// beyond the range of qint64 give its limit.
qint64 profileInteger(const QString &value);

// Profile files larger than this are refused unread: no project or template
// file comes near it, and reading a file of any size into memory whole would
// end the program.
inline constexpr qint64 kLargestProfileFile = qint64(1) << 30;

// Cuts text so that its GBK form holds at most maxBytes bytes, never in the
// middle of a character.
QString cutToGbkBytes(const QString &text, int maxBytes);

// Reads a whole profile file. A missing file gives an empty document; a file
// that exists but cannot be read, is no plain file or is larger than
// kLargestProfileFile is a failure naming it.
common::Outcome readProfileFile(const QString &path, ProfileDocument &document);

// Stores a whole profile document atomically; a failure names the file.
common::Outcome writeProfileFile(const QString &path, const ProfileDocument &document);

} // namespace sitebuilder
