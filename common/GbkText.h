#pragma once

#include <QByteArray>
#include <QString>

namespace common {

// Text files of the suite are kept in the Chinese ANSI code page (GBK, code
// page 936) with CR LF line ends and no byte-order mark, so that files made
// on Chinese Windows machines stay readable here and ours stay readable there.
//
// Decoding uses GB18030, GBK's superset: every GBK file reads the same, and
// characters written in GB18030's four-byte form come back too.
QString decodeGbk(const QByteArray &bytes);

// Encodes as GBK; a character GBK cannot hold is written in GB18030's
// four-byte form rather than dropped.
QByteArray encodeGbk(const QString &text);

// True when the character has a GBK (one- or two-byte) form.
bool fitsGbk(char32_t codePoint);

// The length in bytes (1, 2 or 4) of the encoded character that starts at
// pos: one below 0x80 and for code page 936's euro 0x80, four for GB18030's
// four-byte form (second byte a digit), else two. Never past the end.
qsizetype gbkCharacterLength(const QByteArray &bytes, qsizetype pos);

// Turns every line break (CR LF, lone LF, lone CR) into CR LF.
QString toCrLf(const QString &text);

} // namespace common
