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

// Turns every line break (CR LF, lone LF, lone CR) into CR LF.
QString toCrLf(const QString &text);

} // namespace common
