#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace sitebuilder {

// A template skeleton as the generator uses it: every line of the file
// followed by CR LF, the last one too, whatever its line breaks were. A final
// line break adds no empty line.
QString skeletonFromBytes(const QByteArray &bytes);

// The text of GB18030 bytes, the same as common::decodeGbk gives: ASCII
// and GBK's two-byte characters are read by table, which is several times
// faster than the code page converter; text with anything else (the euro
// byte, four-byte characters, damaged sequences) goes to the converter.
QString decodeGbkText(QByteArrayView bytes);
// As above, with every lineBreakMark (an ASCII control character) read as
// CR LF, in the same pass.
QString decodeGbkText(QByteArrayView bytes, char lineBreakMark);

// A page's text in GBK. Characters GBK cannot hold become HTML numeric
// character references, so a browser shows them even though the page
// declares GBK.
QByteArray encodePage(const QString &text);

} // namespace sitebuilder
