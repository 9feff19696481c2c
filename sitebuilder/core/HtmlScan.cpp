#include "sitebuilder/core/HtmlScan.h"

#include <QList>

namespace sitebuilder::html {

namespace {

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isTagNameEnd(QStringView text, qsizetype at)
{
    return at >= text.size() || text[at] == u'>' || text[at] == u'/' || isSpace(text[at]);
}

// The position after the ">" that closes the tag whose "<" is at from (the
// text's end when it never closes). As browsers read a tag, a quote opens a
// quoted value only right after "=": in <body class=it's> the quote is part
// of the value and the ">" closes the tag.
qsizetype scanTag(QStringView text, qsizetype from, const std::function<void(const Attribute &)> &onAttribute)
{
    const qsizetype n = text.size();
    qsizetype i = from + 1;
    while (!isTagNameEnd(text, i))
        ++i;
    for (;;) {
        while (i < n && (isSpace(text[i]) || text[i] == u'/'))
            ++i;
        if (i >= n)
            return n;
        if (text[i] == u'>')
            return i + 1;
        Attribute attribute;
        const qsizetype nameBegin = i;
        ++i; // an attribute name's first character, whatever it is
        while (i < n && !isSpace(text[i]) && text[i] != u'/' && text[i] != u'>' && text[i] != u'=')
            ++i;
        attribute.name = text.sliced(nameBegin, i - nameBegin);
        while (i < n && isSpace(text[i]))
            ++i;
        if (i >= n || text[i] != u'=') {
            if (onAttribute)
                onAttribute(attribute);
            continue;
        }
        ++i;
        while (i < n && isSpace(text[i]))
            ++i;
        if (i < n && (text[i] == u'"' || text[i] == u'\'')) {
            const qsizetype close = text.indexOf(text[i], i + 1);
            if (close < 0)
                return n;
            attribute.valueBegin = i + 1;
            attribute.valueEnd = close;
            i = close + 1;
        } else {
            attribute.valueBegin = i;
            while (i < n && !isSpace(text[i]) && text[i] != u'>')
                ++i;
            attribute.valueEnd = i;
        }
        if (onAttribute)
            onAttribute(attribute);
    }
}

// Elements whose content browsers take as text up to their own end tag: a
// tag written inside them is no tag.
bool holdsRawText(QStringView name)
{
    // Most tags are short and common ("p", "a", "div"): turned away before
    // any comparison without regard to case, which costs far more.
    if (name.size() < 3 || name.size() > 8)
        return false;
    switch (name.front().unicode() | 0x20) {
    case u's':
    case u't':
    case u'x':
    case u'i':
    case u'n':
        break;
    default:
        return false;
    }
    for (const char *raw :
        {"script", "style", "title", "textarea", "xmp", "iframe", "noembed", "noframes", "noscript"}) {
        if (name.compare(QLatin1String(raw), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Where the end tag of a raw text element named name begins, or the end.
qsizetype rawTextEnd(QStringView text, qsizetype from, QStringView name)
{
    const QString endTag = QLatin1String("</") + name.toString();
    for (qsizetype i = from; (i = text.indexOf(endTag, i, Qt::CaseInsensitive)) >= 0; ++i) {
        if (isTagNameEnd(text, i + endTag.size()))
            return i;
    }
    return text.size();
}

// Where the next token after the "<" at i begins when it is a comment or a
// declaration ("<!DOCTYPE", "<?xml"); -1 when it is neither, text.size()
// when it never ends.
qsizetype afterCommentOrDeclaration(QStringView text, qsizetype i)
{
    const QStringView rest = text.sliced(i);
    if (rest.startsWith(QLatin1String("<!--"))) {
        // "<!-->" and "<!--->" are whole (empty) comments.
        if (rest.sliced(4).startsWith(u'>'))
            return i + 5;
        if (rest.sliced(4).startsWith(QLatin1String("->")))
            return i + 6;
        const qsizetype close = text.indexOf(QLatin1String("-->"), i + 4);
        return close < 0 ? text.size() : close + 3;
    }
    if (rest.startsWith(QLatin1String("<!")) || rest.startsWith(QLatin1String("<?"))) {
        const qsizetype close = text.indexOf(u'>', i);
        return close < 0 ? text.size() : close + 1;
    }
    return -1;
}

} // namespace

bool isSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

void forEachTag(QStringView text, const std::function<bool(const Tag &)> &onTag,
    const std::function<void(const Tag &, const Attribute &)> &onAttribute)
{
    qsizetype i = 0;
    while ((i = text.indexOf(u'<', i)) >= 0) {
        if (const qsizetype next = afterCommentOrDeclaration(text, i); next >= 0) {
            i = next;
            continue;
        }
        Tag tag;
        tag.begin = i;
        tag.isEndTag = i + 1 < text.size() && text[i + 1] == u'/';
        const qsizetype nameStart = i + (tag.isEndTag ? 2 : 1);
        if (nameStart >= text.size() || !isAsciiLetter(text[nameStart])) {
            ++i; // a "<" that starts no tag is text
            continue;
        }
        qsizetype nameEnd = nameStart;
        while (!isTagNameEnd(text, nameEnd))
            ++nameEnd;
        tag.name = text.sliced(nameStart, nameEnd - nameStart);
        QList<Attribute> attributes;
        tag.end = scanTag(text, i, [&](const Attribute &attribute) {
            if (onAttribute && !tag.isEndTag)
                attributes.append(attribute);
        });
        if (!onTag(tag))
            return;
        for (const Attribute &attribute : attributes)
            onAttribute(tag, attribute);
        i = !tag.isEndTag && holdsRawText(tag.name) ? rawTextEnd(text, tag.end, tag.name) : tag.end;
    }
}

qsizetype lastEndTag(QStringView text, QLatin1String name, qsizetype from)
{
    const QString close = QLatin1String("</") + name;
    for (qsizetype at = text.lastIndexOf(close, -1, Qt::CaseInsensitive); at >= from;
         at = at > 0 ? text.lastIndexOf(close, at - 1, Qt::CaseInsensitive) : -1) {
        if (isTagNameEnd(text, at + close.size()))
            return at;
    }
    return text.size();
}

QString decodeReferences(QStringView value)
{
    if (!value.contains(u'&'))
        return value.toString();
    QString out;
    out.reserve(value.size());
    qsizetype i = 0;
    while (i < value.size()) {
        if (value[i] != u'&') {
            out += value[i++];
            continue;
        }
        const qsizetype semicolon = value.indexOf(u';', i);
        const QStringView name = semicolon > i ? value.sliced(i + 1, semicolon - i - 1) : QStringView();
        char32_t code = 0;
        if (name == u"amp")
            code = u'&';
        else if (name == u"lt")
            code = u'<';
        else if (name == u"gt")
            code = u'>';
        else if (name == u"quot")
            code = u'"';
        else if (name == u"apos")
            code = u'\'';
        else if (name.size() > 1 && name[0] == u'#') {
            bool ok = false;
            const bool hex = name[1] == u'x' || name[1] == u'X';
            const uint number = name.sliced(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
            if (ok && number > 0 && number <= 0x10FFFF && !QChar::isSurrogate(number))
                code = number;
        }
        if (code == 0) {
            out += value[i++];
            continue;
        }
        out += QString::fromUcs4(&code, 1);
        i = semicolon + 1;
    }
    return out;
}

bool containsScripts(QStringView text)
{
    bool found = false;
    forEachTag(
        text,
        [&](const Tag &tag) {
            if (!tag.isEndTag && tag.name.compare(QLatin1String("script"), Qt::CaseInsensitive) == 0)
                found = true;
            return !found;
        },
        [&](const Tag &, const Attribute &attribute) {
            if (attribute.name.size() > 2
                && attribute.name.first(2).compare(QLatin1String("on"), Qt::CaseInsensitive) == 0)
                found = true;
            else if (attribute.hasValue()
                && decodeReferences(
                    text.sliced(attribute.valueBegin, attribute.valueEnd - attribute.valueBegin))
                       .trimmed()
                       .startsWith(QLatin1String("javascript:"), Qt::CaseInsensitive))
                found = true;
        });
    return found;
}

} // namespace sitebuilder::html
