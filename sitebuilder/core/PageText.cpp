#include "sitebuilder/core/PageText.h"

#include <QList>

#include <array>
#include <cstring>

#include "common/GbkText.h"

namespace sitebuilder {

QString skeletonFromBytes(const QByteArray &bytes)
{
    QString text = common::toCrLf(common::decodeGbk(bytes));
    if (!text.isEmpty() && !text.endsWith(QLatin1String("\r\n")))
        text += QLatin1String("\r\n");
    return text;
}

namespace {

// The GBK form of every character of the Basic Multilingual Plane with a
// one- or two-byte form (0 for the rest), made once by one pass of the
// encoder over all of them: a page is then encoded by table, without the
// converter, which costs more than writing the page.
const std::array<quint16, 0x10000> &gbkTable()
{
    static const std::array<quint16, 0x10000> table = [] {
        std::array<quint16, 0x10000> codes {};
        QString all;
        all.reserve(0x10000);
        for (char32_t u = 0x80; u < 0x10000; ++u) {
            if (!QChar::isSurrogate(u))
                all += QChar(char16_t(u));
        }
        const QByteArray bytes = common::encodeGbk(all);
        qsizetype at = 0;
        for (const QChar c : all) {
            const qsizetype length = common::gbkCharacterLength(bytes, at);
            if (length == 1)
                codes[c.unicode()] = quint8(bytes.at(at));
            else if (length == 2)
                codes[c.unicode()] = quint16(quint8(bytes.at(at)) << 8 | quint8(bytes.at(at + 1)));
            at += length;
        }
        return codes;
    }();
    return table;
}

} // namespace

QByteArray encodePage(const QString &text)
{
    const std::array<quint16, 0x10000> &table = gbkTable();
    // Two bytes a character at most, but for references to characters
    // outside GBK ("&#1114111;": 10 bytes for a pair of surrogates).
    QByteArray out(text.size() * 2, Qt::Uninitialized);
    qsizetype used = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        const quint16 code = u < 0x80 ? u : table[u];
        if (code != 0) {
            if (code > 0xFF)
                out[used++] = char(code >> 8);
            out[used++] = char(code & 0xFF);
            continue;
        }
        // Outside GBK: a numeric character reference, whole for a pair of
        // surrogates, U+FFFD for a lone one.
        char32_t codePoint = 0xFFFD;
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            codePoint = QChar::surrogateToUcs4(u, text.at(++i).unicode());
        else if (!QChar::isSurrogate(u))
            codePoint = u;
        const QByteArray reference = "&#" + QByteArray::number(uint(codePoint)) + ';';
        if (used + reference.size() + 2 * (text.size() - i) > out.size())
            out.resize(used + reference.size() + 2 * (text.size() - i));
        std::memcpy(out.data() + used, reference.constData(), reference.size());
        used += reference.size();
    }
    out.truncate(used);
    return out;
}

} // namespace sitebuilder
