#include "sitebuilder/core/SiteGenerator.h"
#include "common/SystemError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include "common/AtomicFile.h"
#include "sitebuilder/core/BodyContent.h"
#include "sitebuilder/core/PageNames.h"
#include "sitebuilder/core/PageText.h"
#include "sitebuilder/core/TemplateFiles.h"

namespace sitebuilder {

namespace {

// A skeleton is a page's frame; anything near this size is no skeleton, and
// reading it whole would end the program.
constexpr qint64 kLargestSkeleton = qint64(64) << 20;

common::Outcome readSkeleton(const QString &templateFolder, const QString &fileName, QString &skeleton)
{
    const QString path = templateFilePath(templateFolder, fileName);
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return common::Outcome::failure(QStringLiteral("模板缺少文件“%1”。").arg(path));
    if (common::Outcome plain = checkTemplateFile(templateFolder, path); !plain)
        return plain;
    if (info.size() > kLargestSkeleton)
        return common::Outcome::failure(QStringLiteral("模板文件“%1”有 %2 MB，不像是网页框架，不能使用。")
                                            .arg(path)
                                            .arg(info.size() >> 20));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return common::Outcome::failure(
            QStringLiteral("无法读取模板文件“%1”：%2").arg(path, common::readableReason(file.errorString())));
    skeleton = skeletonFromBytes(file.read(kLargestSkeleton));
    return common::Outcome::success();
}

// Each entry is appended, then its placeholders replaced in the whole menu:
// earlier entries hold none any more, so each keeps its own page's values.
QString buildMenu(const QList<SitePage> &pages, const QString &itemSkeleton)
{
    QString menu;
    for (const SitePage &page : pages) {
        menu += itemSkeleton;
        menu.replace(QLatin1String("<!--ItemName-->"), page.name);
        menu.replace(QLatin1String("<!--ItemPath-->"), pageHref(page.name));
    }
    return menu;
}

// The order matters: a value inserted by one step is subject to the later
// ones (a title holding "<!--Author-->" shows the author there).
QString buildPage(
    const SiteProject &project, const QString &skeleton, const QString &menu, const SitePage &page)
{
    QString text = skeleton;
    text.replace(QLatin1String("<!--Title-->"), project.title);
    text.replace(QLatin1String("<!--Author-->"), project.author);
    text.replace(QLatin1String("<!--MenuItems-->"), menu);
    text.replace(QLatin1String("<!--PageName-->"), page.name);
    text.replace(QLatin1String("<!--PageContent-->"), bodyInnerHtml(page.document));
    text += QLatin1String("\r\n");
    return text;
}

// Every page name must make a file name of its own. Two pages with one file
// name (a page named "index" beside the home page, or names differing only
// in case from an edited project file) would leave only the later page.
common::Outcome checkPageNames(const QList<SitePage> &pages)
{
    QHash<QString, QString> pageOfFile;
    for (const SitePage &page : pages) {
        if (common::Outcome name = checkPageName(page.name); !name)
            return name;
        const QString file = pageFileName(page.name);
        if (const auto other = pageOfFile.constFind(file); other != pageOfFile.constEnd())
            return common::Outcome::failure(
                QStringLiteral("页面“%1”和“%2”都会写入文件“%3”，请给其中一个页面改名。")
                    .arg(*other, page.name, file));
        pageOfFile.insert(file, page.name);
    }
    return common::Outcome::success();
}

} // namespace

common::Outcome GenerateSite(const SiteProject &project)
{
    const QString destination = project.destination;
    if (destination.isEmpty() || !QDir::isAbsolutePath(destination))
        return common::Outcome::failure(QStringLiteral("目标文件夹“%1”不是完整路径。").arg(destination));
    if (common::Outcome names = checkPageNames(project.pages); !names)
        return names;
    if (project.templateFolder.isEmpty())
        return common::Outcome::failure(QStringLiteral("没有选择网页模板。"));

    // Everything that can be checked is checked before the first write, so
    // that a refused template or name leaves the destination untouched.
    QString pageSkeleton;
    QString itemSkeleton;
    if (common::Outcome read = readSkeleton(project.templateFolder, QStringLiteral("main.txt"), pageSkeleton);
        !read)
        return read;
    if (common::Outcome read
        = readSkeleton(project.templateFolder, QStringLiteral("menuitem.txt"), itemSkeleton);
        !read)
        return read;
    QList<SupportFile> supportFiles;
    if (common::Outcome listed = listSupportFiles(project.templateFolder, supportFiles); !listed)
        return listed;

    const QString menu = buildMenu(project.pages, itemSkeleton);
    const QString support = supportFolder(destination);
    if (!QDir().mkpath(support))
        return common::Outcome::failure(QStringLiteral("无法创建文件夹“%1”。").arg(support));
    // One page at a time: memory stays at one page beside the project,
    // however many pages there are.
    for (const SitePage &page : project.pages) {
        const QString path = pagePath(destination, page.name);
        // Generated files can be made again at any time, so they skip the
        // flush to disk that would make a site of hundreds of pages take
        // seconds.
        if (common::Outcome written
            = common::writeFileAtomically(path, encodePage(buildPage(project, pageSkeleton, menu, page)),
                common::ReplacingFile::Durability::LeaveToSystem);
            !written)
            return written;
    }
    return copySupportFiles(supportFiles, support);
}

} // namespace sitebuilder
