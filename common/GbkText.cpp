#include "common/GbkText.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>

#include <algorithm>

namespace common {

namespace {
// Code page 936 keeps the euro sign in the single byte 0x80, which GB18030
// leaves unassigned (it has its own two-byte form instead).
constexpr char kCp936Euro = '\x80';
constexpr char16_t kEuro = u'\u20AC';
} // namespace

QString decodeGbk(const QByteArray &bytes)
{
    QStringDecoder decoder("GB18030", QStringConverter::Flag::Stateless);
    if (!decoder.isValid())
        return QString::fromLocal8Bit(bytes);
    if (!bytes.contains(kCp936Euro))
        return decoder.decode(bytes);

    // Walk the characters so that only a 0x80 standing where a character
    // starts is the euro; inside a two- or four-byte character it is data.
    QString out;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); i += gbkCharacterLength(bytes, i)) {
        if (static_cast<unsigned char>(bytes.at(i)) == 0x80) {
            out += decoder.decode(bytes.mid(start, i - start));
            out += QChar(kEuro);
            start = i + 1;
        }
    }
    out += decoder.decode(bytes.mid(start));
    return out;
}

QByteArray encodeGbk(const QString &text)
{
    QStringEncoder encoder("GB18030", QStringConverter::Flag::Stateless);
    if (!encoder.isValid())
        return text.toLocal8Bit();
    if (!text.contains(QChar(kEuro)))
        return encoder.encode(text);
    QByteArray out;
    const QStringList parts = text.split(QChar(kEuro));
    for (qsizetype k = 0; k < parts.size(); ++k) {
        if (k > 0)
            out += kCp936Euro;
        out += QByteArray(encoder.encode(parts.at(k)));
    }
    return out;
}

qsizetype gbkCharacterLength(const QByteArray &bytes, qsizetype pos)
{
    const auto lead = static_cast<unsigned char>(bytes.at(pos));
    qsizetype length = 1;
    if (lead > 0x80 && lead < 0xFF && pos + 1 < bytes.size()) {
        const char next = bytes.at(pos + 1);
        length = (next >= '0' && next <= '9') ? 4 : 2;
    }
    return std::min(length, bytes.size() - pos);
}

bool fitsGbk(char32_t codePoint)
{
    if (codePoint < 0x80)
        return true;
    char32_t units[1] = {codePoint};
    const QString one = QString::fromUcs4(units, 1);
    return encodeGbk(one).size() <= 2;
}

QString toCrLf(const QString &text)
{
    // Most text already has CR LF everywhere (or no line break at all): it
    // is returned as it is, without a copy.
    bool alreadyCrLf = true;
    for (qsizetype i = text.indexOf(u'\r'); alreadyCrLf && i >= 0; i = text.indexOf(u'\r', i + 1))
        alreadyCrLf = i + 1 < text.size() && text.at(i + 1) == u'\n';
    for (qsizetype i = text.indexOf(u'\n'); alreadyCrLf && i >= 0; i = text.indexOf(u'\n', i + 1))
        alreadyCrLf = i > 0 && text.at(i - 1) == u'\r';
    if (alreadyCrLf)
        return text;
    QString out;
    out.reserve(text.size() + text.size() / 32);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r')) {
            out += QLatin1String("\r\n");
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('\n')) {
            out += QLatin1String("\r\n");
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace common
