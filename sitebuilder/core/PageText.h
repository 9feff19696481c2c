#pragma once

#include <QByteArray>
#include <QString>

namespace sitebuilder {

// A template skeleton as the generator uses it: every line of the file
// followed by CR LF, the last one too, whatever its line breaks were. A final
// line break adds no empty line.
QString skeletonFromBytes(const QByteArray &bytes);

// A page's text in GBK. Characters GBK cannot hold become HTML numeric
// character references, so a browser shows them even though the page
// declares GBK.
QByteArray encodePage(const QString &text);

} // namespace sitebuilder
