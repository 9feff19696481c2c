#include "sitebuilder/core/BodyContent.h"

#include <optional>

#include "common/GbkText.h"

namespace sitebuilder {

namespace {

bool isHtmlSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isTagNameEnd(QStringView text, qsizetype at)
{
    return at >= text.size() || text[at] == u'>' || text[at] == u'/' || isHtmlSpace(text[at]);
}

// The position after the ">" that closes the tag whose "<" is at from (the
// text's end when it never closes). As browsers read a tag, a quote opens a
// quoted value only right after "=": in <body class=it's> the quote is part
// of the value and the ">" closes the tag.
qsizetype afterTag(QStringView text, qsizetype from)
{
    const qsizetype n = text.size();
    qsizetype i = from + 1;
    while (!isTagNameEnd(text, i))
        ++i;
    for (;;) {
        while (i < n && (isHtmlSpace(text[i]) || text[i] == u'/'))
            ++i;
        if (i >= n)
            return n;
        if (text[i] == u'>')
            return i + 1;
        ++i; // an attribute name's first character, whatever it is
        while (i < n && !isHtmlSpace(text[i]) && text[i] != u'/' && text[i] != u'>' && text[i] != u'=')
            ++i;
        while (i < n && isHtmlSpace(text[i]))
            ++i;
        if (i >= n || text[i] != u'=')
            continue;
        ++i;
        while (i < n && isHtmlSpace(text[i]))
            ++i;
        if (i < n && (text[i] == u'"' || text[i] == u'\'')) {
            const qsizetype close = text.indexOf(text[i], i + 1);
            if (close < 0)
                return n;
            i = close + 1;
        } else {
            while (i < n && !isHtmlSpace(text[i]) && text[i] != u'>')
                ++i;
        }
    }
}

// Elements whose content browsers take as text up to their own end tag: a
// "<body>" written inside them is not a tag.
bool holdsRawText(QStringView name)
{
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

struct Span {
    qsizetype begin;
    qsizetype end;
};

// The body's start tag where a browser finds it: outside comments and
// declarations, outside other tags and their attribute values, and outside
// the text of script, style and like elements.
std::optional<Span> bodyStartTag(QStringView text)
{
    qsizetype i = 0;
    while ((i = text.indexOf(u'<', i)) >= 0) {
        if (const qsizetype next = afterCommentOrDeclaration(text, i); next >= 0) {
            i = next;
            continue;
        }
        const bool endTag = i + 1 < text.size() && text[i + 1] == u'/';
        const qsizetype nameStart = i + (endTag ? 2 : 1);
        if (nameStart >= text.size() || !isAsciiLetter(text[nameStart])) {
            ++i; // a "<" that starts no tag is text
            continue;
        }
        qsizetype nameEnd = nameStart;
        while (!isTagNameEnd(text, nameEnd))
            ++nameEnd;
        const QStringView name = text.sliced(nameStart, nameEnd - nameStart);
        const qsizetype end = afterTag(text, i);
        if (!endTag && name.compare(QLatin1String("body"), Qt::CaseInsensitive) == 0)
            return Span {i, end};
        i = !endTag && holdsRawText(name) ? rawTextEnd(text, end, name) : end;
    }
    return std::nullopt;
}

// Start of the last "</body" end tag at or after from, or the text's end.
qsizetype bodyEndTag(QStringView text, qsizetype from)
{
    const QLatin1String close("</body");
    for (qsizetype at = text.lastIndexOf(close, -1, Qt::CaseInsensitive); at >= from;
         at = at > 0 ? text.lastIndexOf(close, at - 1, Qt::CaseInsensitive) : -1) {
        if (isTagNameEnd(text, at + close.size()))
            return at;
    }
    return text.size();
}

} // namespace

QString bodyInnerHtml(const QString &document)
{
    const QStringView text(document);
    const std::optional<Span> start = bodyStartTag(text);
    if (!start)
        return common::toCrLf(document);
    // A start tag that never closes leaves nothing (start->end is the end).
    const qsizetype innerEnd = bodyEndTag(text, start->end);
    return common::toCrLf(document.sliced(start->end, innerEnd - start->end));
}

} // namespace sitebuilder
