#include "sitebuilder/core/SiteGenerator.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include "common/AppPaths.h"
#include "common/AtomicFile.h"
#include "sitebuilder/core/BodyContent.h"
#include "sitebuilder/core/PageNames.h"
#include "sitebuilder/core/PageText.h"

namespace sitebuilder {

namespace {

// Generated files can be made again at any time, so they skip the flush to
// disk that would make a site of hundreds of pages take seconds.
bool writeGeneratedFile(const QString &path, const QByteArray &content, QString *error)
{
    return common::writeFileAtomically(
        path, content, error, common::ReplacingFile::Durability::LeaveToSystem);
}

struct PageFile {
    QString path;
    QByteArray bytes;
};

common::Outcome readSkeleton(const QString &templateFolder, const QString &fileName, QString &skeleton)
{
    const QString path = common::joinPath(templateFolder, fileName);
    QFile file(path);
    if (!file.exists())
        return common::Outcome::failure(QStringLiteral("模板缺少文件“%1”。").arg(path));
    if (!file.open(QIODevice::ReadOnly))
        return common::Outcome::failure(
            QStringLiteral("无法读取模板文件“%1”：%2").arg(path, file.errorString()));
    skeleton = skeletonFromBytes(file.readAll());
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
        menu.replace(QLatin1String("<!--ItemPath-->"), pageFileName(page.name));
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

common::Outcome copySupportFiles(const QString &source, const QString &target)
{
    if (!QFileInfo(source).isDir())
        return common::Outcome::success();
    const QDir sourceDir(source);
    // List everything first: a destination inside the template's own "files"
    // folder would otherwise feed each copy back into the walk without end.
    QList<QFileInfo> entries;
    QDirIterator it(source, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        entries.append(it.fileInfo());
    }
    for (const QFileInfo &info : entries) {
        const QString from = info.filePath();
        const QString to = common::joinPath(target, sourceDir.relativeFilePath(from));
        if (info.isDir()) {
            if (!QDir().mkpath(to))
                return common::Outcome::failure(QStringLiteral("无法创建文件夹“%1”。").arg(to));
            continue;
        }
        QFile in(from);
        if (!in.open(QIODevice::ReadOnly))
            return common::Outcome::failure(
                QStringLiteral("无法读取模板文件“%1”：%2").arg(from, in.errorString()));
        QString error;
        if (!writeGeneratedFile(to, in.readAll(), &error))
            return common::Outcome::failure(QStringLiteral("无法写入文件“%1”：%2").arg(to, error));
    }
    return common::Outcome::success();
}

} // namespace

common::Outcome GenerateSite(const SiteProject &project)
{
    const QString destination = project.destination;
    if (destination.isEmpty() || !QDir::isAbsolutePath(destination))
        return common::Outcome::failure(QStringLiteral("目标文件夹“%1”不是完整路径。").arg(destination));
    // Two pages with one file name (a page named "index" beside the home
    // page, or names differing only in case from an edited project file)
    // would leave only the later page in the site.
    QHash<QString, QString> pageOfFile;
    for (const SitePage &page : project.pages) {
        if (!isSafePageName(page.name))
            return common::Outcome::failure(unsafePageNameMessage(page.name));
        const QString file = pageFileName(page.name);
        if (const auto other = pageOfFile.constFind(file); other != pageOfFile.constEnd())
            return common::Outcome::failure(
                QStringLiteral("页面“%1”和“%2”都会写入文件“%3”，请给其中一个页面改名。")
                    .arg(*other, page.name, file));
        pageOfFile.insert(file, page.name);
    }
    if (project.templateFolder.isEmpty())
        return common::Outcome::failure(QStringLiteral("没有选择网页模板。"));

    QString pageSkeleton;
    QString itemSkeleton;
    if (common::Outcome read = readSkeleton(project.templateFolder, QStringLiteral("main.txt"), pageSkeleton);
        !read)
        return read;
    if (common::Outcome read
        = readSkeleton(project.templateFolder, QStringLiteral("menuitem.txt"), itemSkeleton);
        !read)
        return read;

    const QString menu = buildMenu(project.pages, itemSkeleton);
    QList<PageFile> files;
    files.reserve(project.pages.size());
    for (const SitePage &page : project.pages) {
        files.append(PageFile {
            pagePath(destination, page.name), encodePage(buildPage(project, pageSkeleton, menu, page))});
    }

    const QString support = supportFolder(destination);
    if (!QDir().mkpath(support))
        return common::Outcome::failure(QStringLiteral("无法创建文件夹“%1”。").arg(support));
    for (const PageFile &file : files) {
        QString error;
        if (!writeGeneratedFile(file.path, file.bytes, &error))
            return common::Outcome::failure(QStringLiteral("无法写入文件“%1”：%2").arg(file.path, error));
    }
    return copySupportFiles(common::joinPath(project.templateFolder, QStringLiteral("files")), support);
}

} // namespace sitebuilder
