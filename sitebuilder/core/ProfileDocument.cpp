#include "sitebuilder/core/ProfileDocument.h"

#include "common/GbkText.h"

namespace sitebuilder {

namespace {

// The service works on bytes of the ANSI code page, so only ASCII white space
// counts as a blank (the ideographic space is text).
bool isBlank(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || u == u'\t' || u == u'\r' || u == u'\n' || u == u'\v' || u == u'\f' || u == 0x1A;
}

QStringView trimmed(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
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

// Lines end in LF, CR LF counting as one; a final line break adds no line.
template <typename Text> QList<Text> splitLines(const Text &text)
{
    QList<Text> lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        const qsizetype next = end < 0 ? text.size() : end + 1;
        if (end < 0)
            end = text.size();
        qsizetype stop = end;
        if (stop > start && text.at(stop - 1) == '\r')
            --stop;
        lines.append(text.sliced(start, stop - start));
        start = next;
    }
    return lines;
}

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

ProfileDocument::Line ProfileDocument::parseLine(const QString &text)
{
    Line line;
    line.text = text;
    const QStringView body = trimmed(text);
    if (body.startsWith(u'[')) {
        const qsizetype close = body.lastIndexOf(u']');
        const QStringView name = close > 0 ? body.sliced(1, close - 1) : body.sliced(1);
        line.kind = Line::Kind::Section;
        line.name = trimmed(name).toString();
        return line;
    }
    const qsizetype equals = text.indexOf(u'=');
    if (equals > 0 && !body.startsWith(u';')) {
        const QStringView name = trimmed(QStringView(text).first(equals));
        if (!name.isEmpty()) {
            line.kind = Line::Kind::Key;
            line.name = name.toString();
            line.valueStart = equals + 1;
        }
    }
    return line;
}

ProfileDocument ProfileDocument::fromBytes(const QByteArray &bytes)
{
    ProfileDocument doc;
    const QList<QString> lines = splitLines(common::decodeGbk(bytes));
    // A line break byte is never part of a GBK character, so byte lines and
    // text lines pair up; should they not, no line keeps its bytes.
    QList<QByteArray> rawLines = splitLines(bytes);
    if (rawLines.size() != lines.size())
        rawLines.clear();
    doc.m_lines.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        doc.m_lines.append(parseLine(lines[i]));
        if (!rawLines.isEmpty())
            doc.m_lines.back().raw = rawLines[i];
    }
    return doc;
}

QByteArray ProfileDocument::toBytes() const
{
    QByteArray out;
    qsizetype size = 0;
    for (const Line &line : m_lines)
        size += (line.raw ? line.raw->size() : line.text.size() * 2) + 2;
    out.reserve(size);
    for (const Line &line : m_lines) {
        out += line.raw ? *line.raw : common::encodeGbk(line.text);
        out += "\r\n";
    }
    return out;
}

std::optional<qsizetype> ProfileDocument::findSection(const QString &section) const
{
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i].kind == Line::Kind::Section && sameName(m_lines[i].name, section))
            return i;
    }
    return std::nullopt;
}

std::optional<qsizetype> ProfileDocument::findKey(const QString &section, const QString &key) const
{
    // Keys before the first section header belong to the nameless section.
    // Like the service, look only in the first section of that name: keys of
    // a repeated section are neither read nor replaced.
    bool inSection = section.isEmpty();
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const Line &line = m_lines[i];
        if (line.kind == Line::Kind::Section) {
            if (inSection)
                return std::nullopt;
            inSection = sameName(line.name, section);
        } else if (inSection && line.kind == Line::Kind::Key && sameName(line.name, key)) {
            return i;
        }
    }
    return std::nullopt;
}

bool ProfileDocument::containsSection(const QString &section) const
{
    return findSection(section).has_value();
}

bool ProfileDocument::contains(const QString &section, const QString &key) const
{
    return findKey(section, key).has_value();
}

QString ProfileDocument::value(const QString &section, const QString &key) const
{
    const std::optional<qsizetype> index = findKey(section, key);
    if (!index)
        return {};
    const Line &line = m_lines[*index];
    QStringView value = trimmed(QStringView(line.text).sliced(line.valueStart));
    if (value.size() >= 2 && value.front() == value.back()
        && (value.front() == u'"' || value.front() == u'\''))
        value = value.sliced(1, value.size() - 2);
    return value.toString();
}

void ProfileDocument::setValue(const QString &section, const QString &key, const QString &text)
{
    // A value is one line: a line break in it (a title pasted from several
    // lines, say) would cut it short and could start a section of its own.
    const QString value = oneLine(text);
    if (const std::optional<qsizetype> index = findKey(section, key)) {
        Line &line = m_lines[*index];
        line.text = line.name + u'=' + value;
        line.valueStart = line.name.size() + 1;
        line.raw.reset();
        return;
    }
    Line line;
    line.kind = Line::Kind::Key;
    line.name = key;
    line.text = key + u'=' + value;
    line.valueStart = key.size() + 1;

    if (const std::optional<qsizetype> header = findSection(section)) {
        // After the section's last non-blank line, so that blank lines
        // separating it from the next section stay where they are.
        qsizetype last = *header;
        for (qsizetype i = *header + 1; i < m_lines.size() && m_lines[i].kind != Line::Kind::Section; ++i) {
            if (!trimmed(m_lines[i].text).isEmpty())
                last = i;
        }
        m_lines.insert(last + 1, line);
        return;
    }
    Line header;
    header.kind = Line::Kind::Section;
    header.name = section;
    header.text = u'[' + section + u']';
    m_lines.append(header);
    m_lines.append(line);
}

} // namespace sitebuilder
