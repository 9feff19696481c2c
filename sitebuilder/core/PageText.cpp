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
    // four-byte form (second byte a digit): only those are rewritten, and
    // the runs between them are copied whole, which keeps large pages fast.
    const QByteArray bytes = common::encodeGbk(text);
    QByteArray out;
    qsizetype copied = 0;
    for (qsizetype i = 0; i < bytes.size();) {
        if (static_cast<unsigned char>(bytes.at(i)) < 0x80) {
            ++i;
            continue;
        }
        const qsizetype length = common::gbkCharacterLength(bytes, i);
        if (length == 4) {
            if (out.isNull())
                out.reserve(bytes.size() + 64);
            out.append(bytes.constData() + copied, i - copied);
            const QList<uint> codePoints = common::decodeGbk(bytes.sliced(i, 4)).toUcs4();
            out += "&#" + QByteArray::number(codePoints.isEmpty() ? 0xFFFD : codePoints.front()) + ';';
            copied = i + 4;
        }
        i += length;
    }
    if (copied == 0)
        return bytes;
    out.append(bytes.constData() + copied, bytes.size() - copied);
    return out;
}

} // namespace sitebuilder
