/*
 * Builds the benchmark's inputs: a GBK-encoded template folder, projects of generated pages, the
 * same pages as a Hugo site, and a reading of the process's peak memory. kPageSkeleton and
 * kMenuItemSkeleton feed both the template files and the Hugo layouts, so both tools render the
 * same markup. makeProject fills its pages with pageDocument text, and writePeerSite turns such a
 * project into config, layout and content files. Every file goes through writeFile, which creates
 * missing parent folders and silently skips a file it cannot open.
 */
#include "BenchSite.h"

#include <QDir>
#include <QFile>

#include "common/GbkText.h"
#include "sitebuilder/core/BodyContent.h"

namespace bench {

const QString kPageSkeleton = QStringLiteral(
    "<html><head><title><!--Title--></title></head><body>\r\n<ul>\r\n<!--MenuItems--></ul>\r\n"
    "<h1><!--PageName--></h1>\r\n<!--PageContent-->\r\n<p><!--Author--></p></body></html>\r\n");
const QString kMenuItemSkeleton
    = QStringLiteral("<li><a href=\"<!--ItemPath-->\"><!--ItemName--></a></li>\r\n");

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    // section(u'/', 0, -2) drops the last path component, so "a/b/c.txt" yields the folder "a/b"
    // to create.
    QDir().mkpath(path.section(u'/', 0, -2));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

} // namespace

QString pageDocument(int index, int bytes)
{
    const QString paragraph
        = QStringLiteral("<p>第%1页：网站创建向导 Webloom builds pages quickly. 段落内容。</p>\r\n")
              .arg(index);
    // Subtracts about 64 bytes for the wrapping tags, divides by the paragraph's GBK length and
    // adds one so the page is not short of the target; at least one paragraph is always used. For
    // instance, with bytes 1024 and an 80-byte paragraph, 960 / 80 + 1 gives 13 repeats.
    const qsizetype repeats = std::max<qsizetype>(1, (bytes - 64) / common::encodeGbk(paragraph).size() + 1);
    return QStringLiteral("<html><head><title>p</title></head><body>\r\n") + paragraph.repeated(repeats)
        + QStringLiteral("</body></html>");
}

void writeTemplate(const QString &folder)
{
    writeFile(
        folder + QStringLiteral("/data.ini"), common::encodeGbk(QStringLiteral("[Data]\r\nName=基准\r\n")));
    writeFile(folder + QStringLiteral("/main.txt"), common::encodeGbk(kPageSkeleton));
    writeFile(folder + QStringLiteral("/menuitem.txt"), common::encodeGbk(kMenuItemSkeleton));
    writeFile(folder + QStringLiteral("/files/style.css"), "body{}");
}

sitebuilder::SiteProject makeProject(
    int pageCount, int pageBytes, const QString &templateFolder, const QString &destination)
{
    sitebuilder::SiteProject project;
    project.templateName = QStringLiteral("基准");
    project.templateFolder = templateFolder;
    project.title = QStringLiteral("基准网站");
    project.author = QStringLiteral("作者");
    project.destination = destination;
    // Only the document of the first page is set and its name is kept. The loop then appends
    // pageCount - 1 named pages, so a pageCount of 1 leaves just this page.
    project.pages[0].document = pageDocument(0, pageBytes);
    project.pages.reserve(pageCount);
    for (int i = 1; i < pageCount; ++i)
        project.pages.append(
            sitebuilder::SitePage {QStringLiteral("页面 %1").arg(i), pageDocument(i, pageBytes)});
    return project;
}

void writePeerSite(const sitebuilder::SiteProject &project, const QString &folder)
{
    writeFile(folder + QStringLiteral("/config.toml"),
        QStringLiteral(
            "baseURL = \"/\"\ntitle = \"%1\"\nuglyURLs = true\n"
            "disableKinds = [\"taxonomy\", \"term\", \"RSS\", \"sitemap\", \"robotsTXT\", \"404\", "
            "\"home\", \"section\"]\n[params]\nauthor = \"%2\"\n")
            .arg(project.title, project.author)
            .toUtf8());
    // Each Webloom placeholder becomes the matching Hugo template action, so the layout keeps the
    // skeleton's markup byte for byte elsewhere.
    QString layout = kPageSkeleton;
    layout.replace(QLatin1String("<!--Title-->"), QLatin1String("{{ .Site.Title }}"));
    layout.replace(QLatin1String("<!--Author-->"), QLatin1String("{{ .Site.Params.author }}"));
    layout.replace(QLatin1String("<!--PageName-->"), QLatin1String("{{ .Title }}"));
    layout.replace(QLatin1String("<!--PageContent-->"), QLatin1String("{{ .Content }}"));
    QString item = kMenuItemSkeleton;
    item.replace(QLatin1String("<!--ItemPath-->"), QLatin1String("{{ .RelPermalink }}"));
    item.replace(QLatin1String("<!--ItemName-->"), QLatin1String("{{ .Title }}"));
    // The menu is the same on every page: a Hugo user renders it once and
    // caches it (partialCached), rather than ranging over the pages inline
    // for every page, which makes Hugo several times slower.
    layout.replace(QLatin1String("<!--MenuItems-->"), QLatin1String("{{ partialCached \"menu.html\" . }}"));
    writeFile(folder + QStringLiteral("/layouts/partials/menu.html"),
        (QLatin1String("{{ range .Site.RegularPages.ByWeight }}") + item + QLatin1String("{{ end }}"))
            .toUtf8());
    writeFile(folder + QStringLiteral("/layouts/_default/single.html"), layout.toUtf8());
    writeFile(folder + QStringLiteral("/static/files/style.css"), "body{}");
    for (qsizetype i = 0; i < project.pages.size(); ++i) {
        // The weight and the slug both take i + 1 through the repeated %2. Ordering the menu
        // ByWeight therefore keeps the project's page order, and the files come out as p1.html,
        // p2.html and so on.
        const QString front = QStringLiteral("---\ntitle: \"%1\"\nweight: %2\nslug: \"p%2\"\n---\n")
                                  .arg(project.pages[i].name)
                                  .arg(i + 1);
        writeFile(folder + QStringLiteral("/content/p%1.html").arg(i + 1),
            (front + sitebuilder::bodyInnerHtml(project.pages[i].document)).toUtf8());
    }
}

double peakMemoryMb()
{
    // VmHWM: the resident set's high-water mark, in kB.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // A matching line reads like "VmHWM:   12345 kB". mid(6) skips the label, and the first
    // space-separated token is the number in kB, which is divided by 1024 for MB. The result is -1
    // if the file cannot be read or has no such line.
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
    }
    return -1;
}

} // namespace bench
