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
    qsizetype i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        // 0x80 alone is the euro sign of code page 936.
        if (lead <= 0x80 || i + 1 >= bytes.size()) {
            out += bytes[i];
            ++i;
        } else if (bytes[i + 1] >= '0' && bytes[i + 1] <= '9' && i + 3 < bytes.size()) {
            const QString character = common::decodeGbk(bytes.sliced(i, 4));
            const QList<uint> codePoints = character.toUcs4();
            out += "&#" + QByteArray::number(codePoints.isEmpty() ? 0xFFFD : codePoints.front()) + ';';
            i += 4;
        } else {
            out += bytes.sliced(i, 2);
            i += 2;
        }
    }
    return out;
}

} // namespace sitebuilder
