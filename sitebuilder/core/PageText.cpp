#include "sitebuilder/core/PageText.h"

#include <QList>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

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
        // NUL stays 0: it is written as a reference.
        for (char16_t u = 1; u < 0x80; ++u)
            codes[u] = u;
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

// GBK's two-byte characters: a lead byte 0x81-0xFE and a trail byte
// 0x40-0x7E or 0x80-0xFE.
constexpr int kLeads = 0xFE - 0x81 + 1;
constexpr int kTrails = 0xFE - 0x40 + 1; // 0x7F included, never filled
constexpr qsizetype pairIndex(uchar lead, uchar trail)
{
    return (lead - 0x81) * kTrails + (trail - 0x40);
}
bool isTrail(uchar c)
{
    return c >= 0x40 && c <= 0xFE && c != 0x7F;
}

// The character of every two-byte sequence as the converter reads it, made
// by one pass of the converter over all of them; 0 where the table cannot
// stand in for the converter (no single character of the Basic Multilingual
// Plane, or the replacement character the converter gives for bytes it
// cannot read).
const std::array<char16_t, kLeads * kTrails> &gbkPairs()
{
    static const std::array<char16_t, kLeads *kTrails> table = [] {
        std::array<char16_t, kLeads * kTrails> characters {};
        QByteArray all;
        all.reserve(2 * kLeads * kTrails);
        for (int lead = 0x81; lead <= 0xFE; ++lead) {
            for (int trail = 0x40; trail <= 0xFE; ++trail) {
                if (isTrail(uchar(trail)))
                    all.append(char(lead)).append(char(trail));
            }
        }
        const QString decoded = common::decodeGbk(all);
        // One character per pair, or the pairs cannot be told apart: then
        // every text goes to the converter.
        if (decoded.size() != all.size() / 2)
            return characters;
        qsizetype at = 0;
        for (int lead = 0x81; lead <= 0xFE; ++lead) {
            for (int trail = 0x40; trail <= 0xFE; ++trail) {
                if (!isTrail(uchar(trail)))
                    continue;
                const char16_t c = decoded.at(at++).unicode();
                if (!QChar::isSurrogate(c) && c != QChar::ReplacementCharacter)
                    characters[pairIndex(uchar(lead), uchar(trail))] = c;
            }
        }
        return characters;
    }();
    return table;
}

// Each mark (none when mark is 0) becomes CR LF. Nothing when the text
// holds bytes the table does not read.
std::optional<QString> decodeByTable(QByteArrayView bytes, char mark)
{
    const std::array<char16_t, kLeads *kTrails> &pairs = gbkPairs();
    const qsizetype marks = mark ? std::count(bytes.begin(), bytes.end(), mark) : 0;
    QString out(bytes.size() + marks, Qt::Uninitialized);
    char16_t *to = reinterpret_cast<char16_t *>(out.data());
    char16_t *const start = to;
    const auto *from = reinterpret_cast<const uchar *>(bytes.data());
    const uchar *const end = from + bytes.size();
    while (from < end) {
        const uchar lead = *from;
        if (lead < 0x80) {
            if (lead == uchar(mark) && marks) {
                *to++ = u'\r';
                *to++ = u'\n';
            } else {
                *to++ = lead;
            }
            ++from;
            continue;
        }
        const char16_t c = lead >= 0x81 && lead <= 0xFE && from + 1 < end && isTrail(from[1])
            ? pairs[pairIndex(lead, from[1])]
            : 0;
        if (c == 0)
            return std::nullopt;
        *to++ = c;
        from += 2;
    }
    out.truncate(to - start);
    return out;
}

} // namespace

QString decodeGbkText(QByteArrayView bytes)
{
    std::optional<QString> text = decodeByTable(bytes, 0);
    return text ? *std::move(text) : common::decodeGbk(bytes.toByteArray());
}

QString decodeGbkText(QByteArrayView bytes, char lineBreakMark)
{
    if (std::optional<QString> text = decodeByTable(bytes, lineBreakMark))
        return *std::move(text);
    QString text = common::decodeGbk(bytes.toByteArray());
    text.replace(QChar(lineBreakMark), QLatin1String("\r\n"));
    return text;
}

QByteArray encodePage(const QString &text)
{
    const std::array<quint16, 0x10000> &table = gbkTable();
    // Two bytes a character at most, but for references to characters
    // outside GBK ("&#1114111;": 10 bytes for a pair of surrogates).
    QByteArray out(text.size() * 2, Qt::Uninitialized);
    char *bytes = out.data();
    qsizetype used = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        const quint16 code = table[u];
        if (code != 0) {
            // Both bytes written either way (there is room for two): no
            // branch on the length, which changes often in mixed text.
            const bool twoBytes = code > 0xFF;
            bytes[used] = char(twoBytes ? code >> 8 : code);
            bytes[used + 1] = char(code & 0xFF);
            used += twoBytes ? 2 : 1;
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
        if (used + reference.size() + 2 * (text.size() - i) > out.size()) {
            out.resize(used + reference.size() + 2 * (text.size() - i));
            bytes = out.data();
        }
        std::memcpy(bytes + used, reference.constData(), reference.size());
        used += reference.size();
    }
    out.truncate(used);
    return out;
}

} // namespace sitebuilder
