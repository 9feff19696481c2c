/*
 * Derives everything a build needs from a page name: its file name, its path in the destination,
 * the support folder and its menu link. pageFileName underlies the path, the link and the length
 * check, so everywhere the home page maps to index.htm and other names to lower case.
 */
#include "sitebuilder/core/PageNames.h"

#include <QFile>

#include "sitebuilder/core/FileNames.h"
#include "sitebuilder/core/SiteProject.h"

namespace sitebuilder {

QString pageFileName(const QString &pageName)
{
    if (pageName == kHomePageName)
        return QStringLiteral("index.htm");
    // "Intro" gives "intro.htm"; lowering also makes names that differ only in case share one
    // file.
    return (pageName + QLatin1String(".htm")).toLower();
}

QString pagePath(const QString &destination, const QString &pageName)
{
    // A destination ending in "/" would give "//": "/site/" becomes "/site/index.htm" after
    // collapsing.
    return collapseDoubleSlash(destination + u'/' + pageFileName(pageName));
}

QString supportFolder(const QString &destination)
{
    return collapseDoubleSlash(destination + QLatin1String("/files/"));
}

QString pageHref(const QString &pageName)
{
    QString href = pageFileName(pageName);
    // "%" first, so the escapes added for the other two stay as they are.
    href.replace(u'%', QLatin1String("%25"));
    href.replace(u'#', QLatin1String("%23"));
    href.replace(u'?', QLatin1String("%3F"));
    return href;
}

namespace {

// A name as a message quotes it: a very long one is shortened in the middle,
// so the message box keeps a readable width.
QString quotedName(const QString &pageName)
{
    constexpr qsizetype kLongest = 40;
    if (pageName.size() <= kLongest)
        return pageName;
    // 24 + 1 + 12 = 37 characters, below the 40 that triggers shortening.
    return pageName.left(24) + QStringLiteral("…") + pageName.right(12);
}

} // namespace

common::Outcome checkPageName(const QString &pageName)
{
    if (pageName.trimmed().isEmpty())
        return common::Outcome::failure(QStringLiteral("页面名称不能为空，也不能只有空格。"));
    for (const QChar c : pageName) {
        // The control characters refused are the codes below 0x20 and DEL.
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7F)
            return common::Outcome::failure(
                QStringLiteral("页面名称“%1”不能用作文件名：名称中不能含有“/”、“\\”或控制字符。")
                    .arg(quotedName(pageName)));
    }
    if (pageName.startsWith(u'.'))
        return common::Outcome::failure(
            QStringLiteral("页面名称“%1”不能以“.”开头：这样的网页文件是隐藏文件。")
                .arg(quotedName(pageName)));
    const QString fileName = pageFileName(pageName);
    // Counted in bytes of the on-disk encoding, since a non-ASCII character can take several
    // bytes.
    const qsizetype bytes = QFile::encodeName(fileName).size();
    if (bytes > kLongestFileName)
        return common::Outcome::failure(
            QStringLiteral("页面名称“%1”太长：文件名有 %2 字节，文件系统最多允许 %3 字节。")
                .arg(quotedName(pageName))
                .arg(bytes)
                .arg(kLongestFileName));
    return common::Outcome::success();
}

bool isSafePageName(const QString &pageName)
{
    return checkPageName(pageName).ok();
}

QString unsafePageNameMessage(const QString &pageName)
{
    const common::Outcome check = checkPageName(pageName);
    // Empty when the name is accepted.
    return check ? QString() : check.message();
}

} // namespace sitebuilder
