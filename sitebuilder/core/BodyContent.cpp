#include "sitebuilder/core/BodyContent.h"

#include "common/GbkText.h"
#include "sitebuilder/core/HtmlScan.h"

namespace sitebuilder {

QString bodyInnerHtml(const QString &document)
{
    const QStringView text(document);
    qsizetype innerBegin = -1;
    html::forEachTag(text, [&](const html::Tag &tag) {
        if (!tag.isEndTag && tag.name.compare(QLatin1String("body"), Qt::CaseInsensitive) == 0) {
            innerBegin = tag.end;
            return false;
        }
        return true;
    });
    if (innerBegin < 0)
        return common::toCrLf(document);
    // A start tag that never closes leaves nothing (its end is the text's end).
    const qsizetype innerEnd = html::lastEndTag(text, QLatin1String("body"), innerBegin);
    return common::toCrLf(document.sliced(innerBegin, innerEnd - innerBegin));
}

} // namespace sitebuilder
