#include "sitebuilder/core/PageNames.h"

#include "sitebuilder/core/FileNames.h"
#include "sitebuilder/core/SiteProject.h"

namespace sitebuilder {

QString pageFileName(const QString &pageName)
{
    if (pageName == kHomePageName)
        return QStringLiteral("index.htm");
    return (pageName + QLatin1String(".htm")).toLower();
}

QString pagePath(const QString &destination, const QString &pageName)
{
    return collapseDoubleSlash(destination + u'/' + pageFileName(pageName));
}

QString supportFolder(const QString &destination)
{
    return collapseDoubleSlash(destination + QLatin1String("/files/"));
}

bool isSafePageName(const QString &pageName)
{
    if (pageName == QLatin1String(".") || pageName == QLatin1String(".."))
        return false;
    for (const QChar c : pageName) {
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    }
    return true;
}

QString unsafePageNameMessage(const QString &pageName)
{
    return QStringLiteral(
        "页面名称“%1”不能用作文件名：名称中不能含有“/”、“\\”或控制字符，也不能是“.”或“..”。")
        .arg(pageName);
}

} // namespace sitebuilder
