#include "sitebuilder/core/PageText.h"

#include <QList>

#include "common/GbkText.h"

namespace sitebuilder {

QString skeletonFromBytes(const QByteArray &bytes)
{
    QString text = common::toCrLf(common::decodeGbk(bytes));
    if (!text.isEmpty() && !text.endsWith(QLatin1String("\r\n")))
        text += QLatin1String("\r\n");
    return text;
}

QByteArray encodePage(const QString &text)
{
    // One pass of the encoder, then a scan of its bytes for GB18030's
    // four-byte form (second byte a digit): only those need rewriting, which
    // keeps large pages fast.
    const QByteArray bytes = common::encodeGbk(text);
    QByteArray out;
    out.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        const qsizetype length = common::gbkCharacterLength(bytes, i);
        if (length == 4) {
            const QList<uint> codePoints = common::decodeGbk(bytes.sliced(i, 4)).toUcs4();
            out += "&#" + QByteArray::number(codePoints.isEmpty() ? 0xFFFD : codePoints.front()) + ';';
        } else {
            out += bytes.sliced(i, length);
        }
        i += length;
    }
    return out;
}

} // namespace sitebuilder
