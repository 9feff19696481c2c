// Saves, loads and generates projects of 50, 100 and 200 pages of about 50 KB
// each and prints the time of every operation, so that growth with size can
// be read off the figures (the goal: under 0.3 s each at 200 pages).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

#include "common/GbkText.h"
#include "sitebuilder/core/ProjectFile.h"
#include "sitebuilder/core/SiteGenerator.h"
#include "sitebuilder/core/TemplateCatalog.h"

using namespace sitebuilder;

namespace {

constexpr int kPageBytes = 50 * 1024;

// A page of mixed Chinese and ASCII HTML with line breaks, about 50 KB as GBK.
QString pageDocument(int index)
{
    const QString paragraph
        = QStringLiteral("<p>第%1页：网站创建向导 Webloom builds pages quickly. 段落内容。</p>\r\n")
              .arg(index);
    const qsizetype repeats = (kPageBytes - 64) / common::encodeGbk(paragraph).size() + 1;
    const QString body = paragraph.repeated(repeats);
    return QStringLiteral("<html><head><title>p</title></head><body>\r\n") + body
        + QStringLiteral("</body></html>");
}

void writeFile(const QString &path, const QString &text)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(common::encodeGbk(text));
}

double seconds(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString templateFolder = dir.filePath(QStringLiteral("templates/t"));
    QDir().mkpath(templateFolder + QStringLiteral("/files"));
    writeFile(templateFolder + QStringLiteral("/data.ini"), QStringLiteral("[Data]\r\nName=基准\r\n"));
    writeFile(templateFolder + QStringLiteral("/main.txt"),
        QStringLiteral(
            "<html><head><title><!--Title--></title></head><body>\r\n<ul>\r\n<!--MenuItems--></ul>\r\n"
            "<h1><!--PageName--></h1>\r\n<!--PageContent-->\r\n<p><!--Author--></p></body></html>\r\n"));
    writeFile(templateFolder + QStringLiteral("/menuitem.txt"),
        QStringLiteral("<li><a href=\"<!--ItemPath-->\"><!--ItemName--></a></li>\r\n"));
    writeFile(templateFolder + QStringLiteral("/files/style.css"), QStringLiteral("body{}"));
    const TemplateCatalog catalog
        = FillCatalog(dir.filePath(QStringLiteral("templates")), CatalogPictures::Skip);

    std::printf("%6s %10s %9s %9s %9s\n", "pages", "file MB", "save s", "load s", "generate s");
    for (const int count : {50, 100, 200}) {
        SiteProject project;
        project.templateName = QStringLiteral("基准");
        project.templateFolder = templateFolder;
        project.title = QStringLiteral("基准网站");
        project.author = QStringLiteral("作者");
        project.destination = dir.filePath(QStringLiteral("site%1").arg(count));
        project.pages[0].document = pageDocument(0);
        for (int i = 1; i < count; ++i)
            project.pages.append(SitePage {QStringLiteral("页面 %1").arg(i), pageDocument(i)});
        const QString path = dir.filePath(QStringLiteral("p%1.qsp").arg(count));

        QElapsedTimer timer;
        timer.start();
        const common::Outcome saved = SaveProject(project, path);
        const double save = seconds(timer);

        SiteProject loaded;
        timer.restart();
        const common::Outcome read = LoadProject(path, catalog, loaded);
        const double load = seconds(timer);

        timer.restart();
        const common::Outcome generated = GenerateSite(loaded);
        const double generate = seconds(timer);

        if (!saved || !read || !generated || loaded.pages.size() != count) {
            std::fprintf(stderr, "failed: %s%s%s\n", qPrintable(saved.message()), qPrintable(read.message()),
                qPrintable(generated.message()));
            return 1;
        }
        std::printf("%6d %10.1f %9.3f %9.3f %9.3f\n", count, QFileInfo(path).size() / 1048576.0, save, load,
            generate);
    }
    return 0;
}
