/*
 * Collects the file addresses in the markup a build writes and, once the build is done, checks
 * each distinct address against the destination folder. noteAddresses skips markup that
 * mayHoldAddresses rules out, walks the tags of the rest, sorts each attribute with kindOfUse, and
 * records the kind and page of the address's first use plus a count, keyed by the address text.
 * problems then works through the addresses in the order first met: it skips remote ones, flags
 * those that leave the folder, and looks the rest up on disk. It also names stray .htm files, so
 * every noteAddresses call must come before it.
 */
#include "sitebuilder/core/SiteReport.h"

#include <QDir>
#include <QSet>
#include <QUrl>

#include <optional>

#include "common/AppPaths.h"
#include "common/FileNames.h"
#include "common/GbkText.h"
#include "sitebuilder/core/FileSystem.h"
#include "sitebuilder/core/HtmlScan.h"

namespace sitebuilder {

namespace {

bool named(QStringView name, const char *expected)
{
    return name.compare(QLatin1String(expected), Qt::CaseInsensitive) == 0;
}

// What an address in a tag stands for, or nullopt when the attribute holds
// no address of a file.
using Kind = SiteReport::Kind;

std::optional<Kind> kindOfUse(QStringView tag, QStringView attribute)
{
    // An href is a Link on a and area and a StyleSheet on link. A src is a Picture on img and
    // input, a Script on script, and a File on any other tag. Background and poster are Pictures
    // on any tag.
    if (named(attribute, "href")) {
        if (named(tag, "a") || named(tag, "area"))
            return Kind::Link;
        if (named(tag, "link"))
            return Kind::StyleSheet;
        return std::nullopt; // <base href> and the like
    }
    if (named(attribute, "src")) {
        if (named(tag, "img") || named(tag, "input"))
            return Kind::Picture;
        if (named(tag, "script"))
            return Kind::Script;
        return Kind::File;
    }
    if (named(attribute, "background") || named(attribute, "poster"))
        return Kind::Picture;
    return std::nullopt;
}

// A scheme ("http:", "mailto:", "file:") before any "/", "?" or "#".
QString schemeOf(const QString &address)
{
    for (qsizetype i = 0; i < address.size(); ++i) {
        const QChar c = address.at(i);
        // For example, "mailto:x" gives "mailto", while ":x" (colon first), "a/b:c" (slash before
        // the colon) and names with non-ASCII letters give no scheme.
        if (c == u':')
            return i > 0 ? address.left(i).toLower() : QString();
        if (!(c.isLetterOrNumber() || c == u'+' || c == u'-' || c == u'.') || c.unicode() > 0x7F)
            return {};
    }
    return {};
}

} // namespace

bool SiteReport::mayHoldAddresses(QStringView text)
{
    // Looks at each "=" and the name just before it, ignoring blanks. It may also say yes for
    // names that only end in these letters, such as data-src; that costs no more than the walk
    // through the tags.
    for (qsizetype equals = text.indexOf(u'='); equals >= 0; equals = text.indexOf(u'=', equals + 1)) {
        QStringView before = text.first(equals);
        while (!before.isEmpty() && before.back().isSpace())
            before.chop(1);
        for (const char *name : {"src", "href", "background", "poster"}) {
            if (before.endsWith(QLatin1String(name), Qt::CaseInsensitive))
                return true;
        }
    }
    return false;
}

SiteReport::SiteReport(QString destination)
    : m_destination(std::move(destination))
{
}

void SiteReport::noteAddresses(QStringView markup, const QString &pageFile)
{
    if (!mayHoldAddresses(markup))
        return;
    // The tag filter accepts every tag, so every attribute reaches the visitor below.
    html::forEachTag(
        markup, [](const html::Tag &) { return true; },
        [&](const html::Tag &tag, const html::Attribute &attribute) {
            if (!attribute.hasValue())
                return;
            const std::optional<Kind> kind = kindOfUse(tag.name, attribute.name);
            if (!kind)
                return;
            const QString address = html::decodeReferences(
                markup.sliced(attribute.valueBegin, attribute.valueEnd - attribute.valueBegin))
                                        .trimmed();
            // A blank address or one that starts with "#" names no file and is not checked.
            if (address.isEmpty() || address.startsWith(u'#'))
                return;
            // The first use fixes the address's kind and page. A later use keeps the first page
            // unless one of the two uses is on every page, in which case the address becomes
            // every-page.
            auto use = m_uses.find(address);
            if (use == m_uses.end()) {
                use = m_uses.insert(address, Use {*kind, pageFile, 0});
                m_order.append(address);
            } else if (use->firstPage.isEmpty() || pageFile.isEmpty()) {
                use->firstPage.clear();
            }
            // This counts uses, not distinct pages. Two uses, even on one page, make the report
            // read "page X and others".
            ++use->pages;
        });
}

QStringList SiteReport::problems(const QStringList &pageFiles) const
{
    QStringList lines;
    const QString root = QDir::cleanPath(m_destination);
    for (const QString &address : m_order) {
        const Use &use = m_uses[address];
        const QString where = use.firstPage.isEmpty()
            ? QStringLiteral("每个页面")
            : (use.pages > 1 ? QStringLiteral("页面“%1”等").arg(use.firstPage)
                             : QStringLiteral("页面“%1”").arg(use.firstPage));
        const QString scheme = schemeOf(address);
        // Protocol-relative addresses ("//host/...") and any scheme other than file are left
        // alone.
        if (address.startsWith(QLatin1String("//")) || (!scheme.isEmpty() && scheme != QLatin1String("file")))
            continue; // remote, mail and the like: not ours to check
        if (scheme == QLatin1String("file") || address.startsWith(u'/')) {
            lines.append(
                QStringLiteral("%1中的地址“%2”指向网站文件夹以外，发布后将无法打开。").arg(where, address));
            continue;
        }
        QString path = address;
        // Cuts at the first "?" and then at the first "#". For example, "a.htm?x#y" becomes
        // "a.htm". An address such as "?q" ends up empty and is skipped.
        for (const QChar mark : {u'?', u'#'}) {
            if (const qsizetype cut = path.indexOf(mark); cut >= 0)
                path.truncate(cut);
        }
        if (path.isEmpty())
            continue;
        const QString decoded = QUrl::fromPercentEncoding(path.toUtf8());
        // Relative addresses are resolved against the destination root after percent-decoding.
        // cleanPath folds ".." away: with root /site, "../x.png" becomes /x.png, which lies
        // outside the root and is flagged.
        const QString target = QDir::cleanPath(root + u'/' + decoded);
        if (target != root && !target.startsWith(root + u'/')) {
            lines.append(
                QStringLiteral("%1中的地址“%2”指向网站文件夹以外，发布后将无法打开。").arg(where, address));
            continue;
        }
        // A template made on Windows may name its files in GBK bytes.
        const QString gbkNamed = common::fileNameFromBytes(common::encodeGbk(target));
        // The file counts as present if it exists under either its own name or its GBK-encoded
        // name.
        if (fs::kindOf(target) != fs::Kind::Missing || fs::kindOf(gbkNamed) != fs::Kind::Missing)
            continue;
        switch (use.kind) {
        case Kind::Link:
            lines.append(QStringLiteral("%1的链接“%2”指向不存在的页面或文件。").arg(where, address));
            break;
        case Kind::Picture:
            lines.append(QStringLiteral("%1的图片“%2”不存在。").arg(where, address));
            break;
        case Kind::StyleSheet:
            lines.append(QStringLiteral("%1引用的样式表“%2”不存在。").arg(where, address));
            break;
        case Kind::Script:
            lines.append(QStringLiteral("%1引用的脚本“%2”不存在。").arg(where, address));
            break;
        case Kind::File:
            lines.append(QStringLiteral("%1引用的文件“%2”不存在。").arg(where, address));
            break;
        }
    }

    // Old pages: .htm files beside the pages that this build did not write.
    QSet<QString> written;
    // Written pages are matched by exact name against the root's entry names, while the .htm
    // ending is matched in any case. If the root cannot be listed, this part adds nothing.
    for (const QString &page : pageFiles)
        written.insert(page);
    QStringList names;
    if (fs::entryNames(root, names)) {
        for (const QString &name : names) {
            if (name.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive) && !written.contains(name)
                && fs::kindOf(common::joinPath(root, name)) == fs::Kind::File)
                lines.append(
                    QStringLiteral("目标文件夹中的“%1”不是本项目的页面（可能是以前生成的），已留在原处。")
                        .arg(fs::displayPath(name)));
        }
    }
    return lines;
}

} // namespace sitebuilder
