#include "sitebuilder/core/BodyContent.h"

#include "common/GbkText.h"

namespace sitebuilder {

namespace {

bool isTagNameEnd(QStringView text, qsizetype at)
{
    if (at >= text.size())
        return true;
    const QChar c = text[at];
    return c == u'>' || c == u'/' || c.isSpace();
}

// Position of the ">" closing the tag that starts at from, skipping quoted
// attribute values; -1 when the tag never closes.
qsizetype tagEnd(QStringView text, qsizetype from)
{
    QChar quote;
    for (qsizetype i = from; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'>') {
            return i;
        }
    }
    return -1;
}

// Start of the first "<body" tag outside comments, or -1.
qsizetype bodyStartTag(QStringView text)
{
    const QLatin1String open("<body");
    qsizetype i = 0;
    while (i < text.size()) {
        i = text.indexOf(u'<', i);
        if (i < 0)
            return -1;
        if (text.sliced(i).startsWith(QLatin1String("<!--"))) {
            const qsizetype close = text.indexOf(QLatin1String("-->"), i + 4);
            if (close < 0)
                return -1;
            i = close + 3;
            continue;
        }
        if (text.sliced(i).startsWith(open, Qt::CaseInsensitive) && isTagNameEnd(text, i + open.size()))
            return i;
        ++i;
    }
    return -1;
}

} // namespace

QString bodyInnerHtml(const QString &document)
{
    const QStringView text(document);
    const qsizetype start = bodyStartTag(text);
    if (start < 0)
        return common::toCrLf(document);
    const qsizetype startEnd = tagEnd(text, start);
    if (startEnd < 0)
        return {};
    const qsizetype innerStart = startEnd + 1;
    qsizetype innerEnd = text.lastIndexOf(QLatin1String("</body"), -1, Qt::CaseInsensitive);
    if (innerEnd < innerStart || !isTagNameEnd(text, innerEnd + 6))
        innerEnd = text.size();
    return common::toCrLf(document.sliced(innerStart, innerEnd - innerStart));
}

} // namespace sitebuilder
