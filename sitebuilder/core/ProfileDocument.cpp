#include "sitebuilder/core/ProfileDocument.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cstring>

#include "common/GbkText.h"
#include "sitebuilder/core/PageText.h"

namespace sitebuilder {

namespace {

// The service works on bytes of the ANSI code page, so only ASCII white space
// counts as a blank (the ideographic space is text). None of these bytes is
// ever part of a GBK character, nor are "=", quotes, NUL and line breaks, so
// the file can be taken apart byte by byte.
bool isBlankByte(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f' || c == 0x1A;
}

bool isBlank(QChar c)
{
    return c.unicode() < 0x80 && isBlankByte(char(c.unicode()));
}

QByteArrayView trimmed(QByteArrayView bytes)
{
    while (!bytes.isEmpty() && isBlankByte(bytes.front()))
        bytes = bytes.sliced(1);
    while (!bytes.isEmpty() && isBlankByte(bytes.back()))
        bytes.chop(1);
    return bytes;
}

// Names and most short values are ASCII: they skip the code page tables.
QString decode(QByteArrayView bytes)
{
    const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
    return ascii ? QString::fromLatin1(bytes) : decodeGbkText(bytes);
}

QByteArray encode(const QString &text)
{
    const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    return ascii ? text.toLatin1() : common::encodeGbk(text);
}

// Each line break (CR LF, lone CR or lone LF) becomes one blank.
QString oneLine(const QString &text)
{
    if (!text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString out = text;
    out.replace(QLatin1String("\r\n"), QLatin1String(" "));
    out.replace(u'\r', u' ');
    out.replace(u'\n', u' ');
    return out;
}

// Reading drops blanks at a value's ends and one pair of like quotes around
// it; a value that would lose something that way goes inside double quotes,
// which both this reader and the platform's remove again.
QString quotedIfNeeded(const QString &value)
{
    if (value.isEmpty())
        return value;
    const QChar first = value.front();
    const QChar last = value.back();
    const bool quotePair = value.size() >= 2 && first == last && (first == u'"' || first == u'\'');
    if (!isBlank(first) && !isBlank(last) && !quotePair)
        return value;
    return u'"' + value + u'"';
}

// Section and key names are short. A longer "name" (a damaged file, or a
// file of another kind that is one huge line) is never decoded: that would
// cost twice its size in memory, and no caller looks for it.
constexpr qsizetype kLongestName = 4096;

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

QByteArrayView ProfileDocument::bytesOf(const Line &line) const
{
    if (line.written)
        return *line.written;
    return QByteArrayView(m_original).sliced(line.begin, line.size);
}

ProfileDocument::Line ProfileDocument::parseLine(qsizetype begin, qsizetype end) const
{
    Line line;
    line.begin = begin;
    line.size = end - begin;
    const QByteArrayView body = trimmed(QByteArrayView(m_original).sliced(begin, end - begin));
    if (body.isEmpty())
        return line;
    line.blank = false;
    const qsizetype bodyStart = body.data() - m_original.constData();
    if (body.front() == '[') {
        // "]" may be the second byte of a GBK character: step by characters.
        qsizetype close = -1;
        for (qsizetype i = bodyStart + 1; i < bodyStart + body.size();
             i += common::gbkCharacterLength(m_original, i)) {
            if (m_original.at(i) == ']')
                close = i - bodyStart;
        }
        if (close > 0) {
            line.kind = Line::Kind::Section;
            const QByteArrayView name = trimmed(body.sliced(1, close - 1));
            // An empty name is found by no lookup (see findSection).
            line.name = name.size() > kLongestName ? QString() : decode(name);
            return line;
        }
    }
    const qsizetype equals = body.indexOf('=');
    const QByteArrayView nameBytes = trimmed(equals < 0 ? body : body.first(equals));
    if (nameBytes.isEmpty() || nameBytes.size() > kLongestName)
        return line; // "=value" has no name to find it by
    line.kind = Line::Kind::Key;
    line.name = decode(nameBytes);
    line.valueStart = equals < 0 ? -1 : bodyStart - begin + equals + 1;
    return line;
}

ProfileDocument ProfileDocument::fromBytes(const QByteArray &bytes)
{
    ProfileDocument doc;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        doc.m_encoding = Encoding::Utf8;
        doc.m_original = common::encodeGbk(QString::fromUtf8(bytes.sliced(3)));
    } else if (bytes.startsWith("\xFF\xFE")) {
        doc.m_encoding = Encoding::Utf16LittleEndian;
        doc.m_original = common::encodeGbk(QStringDecoder(QStringConverter::Utf16LE).decode(bytes.sliced(2)));
    } else if (bytes.startsWith("\xFE\xFF")) {
        doc.m_encoding = Encoding::Utf16BigEndian;
        doc.m_original = common::encodeGbk(QStringDecoder(QStringConverter::Utf16BE).decode(bytes.sliced(2)));
    } else {
        doc.m_original = bytes;
    }
    doc.m_sections.append(Section {});
    const char *text = doc.m_original.constData();
    const qsizetype size = doc.m_original.size();
    qsizetype start = 0;
    // Where the next CR and the next LF are, each found by memchr (lines can
    // be tens of kilobytes long).
    qsizetype nextCr = -1;
    qsizetype nextLf = -1;
    const auto next = [&](qsizetype &found, char c) {
        if (found < start) {
            const void *at = std::memchr(text + start, c, size - start);
            found = at ? static_cast<const char *>(at) - text : size;
        }
        return found;
    };
    while (start < size) {
        const qsizetype end = std::min(next(nextCr, '\r'), next(nextLf, '\n'));
        Line line = doc.parseLine(start, end);
        if (line.kind == Line::Kind::Section) {
            const QString folded = line.name.toCaseFolded();
            if (!folded.isEmpty() && !doc.m_firstSectionNamed.contains(folded))
                doc.m_firstSectionNamed.insert(folded, doc.m_sections.size());
            doc.m_sections.append(Section {std::move(line), {}});
        } else {
            doc.m_sections.back().lines.append(std::move(line));
        }
        start = end + (end + 1 < size && text[end] == '\r' && text[end + 1] == '\n' ? 2 : 1);
    }
    return doc;
}

QByteArray ProfileDocument::toBytes() const
{
    qsizetype size = 0;
    for (const Section &section : m_sections) {
        if (section.header)
            size += bytesOf(*section.header).size() + 2;
        for (const Line &line : section.lines)
            size += bytesOf(line).size() + 2;
    }
    QByteArray out;
    out.reserve(size);
    for (const Section &section : m_sections) {
        if (section.header)
            out.append(bytesOf(*section.header)).append("\r\n");
        for (const Line &line : section.lines)
            out.append(bytesOf(line)).append("\r\n");
    }
    switch (m_encoding) {
    case Encoding::Gbk:
        return out;
    case Encoding::Utf8:
        return "\xEF\xBB\xBF" + common::decodeGbk(out).toUtf8();
    case Encoding::Utf16LittleEndian:
        return "\xFF\xFE"
            + QByteArray(QStringEncoder(QStringConverter::Utf16LE).encode(common::decodeGbk(out)));
    case Encoding::Utf16BigEndian:
        return "\xFE\xFF"
            + QByteArray(QStringEncoder(QStringConverter::Utf16BE).encode(common::decodeGbk(out)));
    }
    return out;
}

std::optional<qsizetype> ProfileDocument::findSection(const QString &section) const
{
    // Keys before the first section header belong to the nameless section.
    if (section.isEmpty())
        return 0;
    const auto found = m_firstSectionNamed.constFind(section.trimmed().toCaseFolded());
    if (found == m_firstSectionNamed.constEnd())
        return std::nullopt;
    return *found;
}

const ProfileDocument::Line *ProfileDocument::findKey(const QString &section, const QString &key) const
{
    // Like the service, look only in the first section of that name: keys of
    // a repeated section are neither read nor replaced.
    const std::optional<qsizetype> index = findSection(section);
    if (!index)
        return nullptr;
    for (const Line &line : m_sections[*index].lines) {
        if (line.kind == Line::Kind::Key && sameName(line.name, key))
            return &line;
    }
    return nullptr;
}

bool ProfileDocument::containsSection(const QString &section) const
{
    return !section.isEmpty() && findSection(section).has_value();
}

QStringList ProfileDocument::sectionNames() const
{
    QStringList names;
    names.reserve(m_sections.size() - 1);
    for (const Section &section : m_sections) {
        if (section.header)
            names.append(section.header->name);
    }
    return names;
}

bool ProfileDocument::contains(const QString &section, const QString &key) const
{
    return findKey(section, key) != nullptr;
}

QString ProfileDocument::value(const QString &section, const QString &key) const
{
    return decode(valueBytes(section, key));
}

QByteArrayView ProfileDocument::valueBytes(const QString &section, const QString &key) const
{
    const Line *line = findKey(section, key);
    if (!line || line->valueStart < 0)
        return {};
    QByteArrayView value = trimmed(bytesOf(*line).sliced(line->valueStart));
    if (const qsizetype nul = value.indexOf('\0'); nul >= 0)
        value = value.first(nul);
    if (value.size() >= 2 && value.front() == value.back() && (value.front() == '"' || value.front() == '\''))
        value = value.sliced(1, value.size() - 2);
    return value;
}

void ProfileDocument::setValue(const QString &section, const QString &key, const QString &text)
{
    // A value is one line: a line break in it (a title pasted from several
    // lines, say) would cut it short and could start a section of its own.
    const QString value = quotedIfNeeded(oneLine(text));
    const auto keyLine = [&value](const QString &name) {
        Line line;
        line.kind = Line::Kind::Key;
        line.blank = false;
        line.name = name;
        const QByteArray nameBytes = encode(name);
        line.written = nameBytes + '=' + encode(value);
        line.valueStart = nameBytes.size() + 1;
        return line;
    };
    if (const Line *found = findKey(section, key)) {
        Line &line = const_cast<Line &>(*found);
        line = keyLine(line.name);
        return;
    }
    if (const std::optional<qsizetype> index = findSection(section)) {
        // After the section's last non-blank line, so that blank lines
        // separating it from the next section stay where they are.
        QList<Line> &lines = m_sections[*index].lines;
        qsizetype at = lines.size();
        while (at > 0 && lines[at - 1].blank)
            --at;
        lines.insert(at, keyLine(key));
        return;
    }
    Line header;
    header.kind = Line::Kind::Section;
    header.blank = false;
    header.name = section;
    header.written = encode(u'[' + section + u']');
    m_firstSectionNamed.insert(section.toCaseFolded(), m_sections.size());
    m_sections.append(Section {std::move(header), {keyLine(key)}});
}

} // namespace sitebuilder
