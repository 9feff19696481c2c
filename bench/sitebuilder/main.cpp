// Times the website builder at growing sizes and prints the figures:
//  1. saving, loading and generating 50, 200 and 2,000 pages of about 50 KB
//     in this process, beside the floor for generating: the same bytes
//     written to the same files through temporary files and renames, best
//     of five turns each (goal: generation within 2x of the floor);
//  2. the whole program, "Webloom --build", at 200 and 2,000 pages, beside
//     Hugo building the same pages from the same skeleton and a cached menu
//     when it is installed, each with its own peak memory measured in the
//     same run (goals: at most 0.3x Hugo's time, peak memory at most half of
//     Hugo's);
//  3. loading 8,000 and 32,000 pages of about 1 KB in a child process each,
//     with its peak memory (goals: 32,000 pages load within 4x the time of
//     8,000; peak memory grows with the project text only);
//  4. a profile document of 50,000 sections read and every section written
//     once (each lookup by the section index, so this grows linearly).
//
// "sitebuilder_bench --make-project PAGES FOLDER" only writes the program
// with the bench template and a project of PAGES pages of about 50 KB into
// FOLDER, for profiling "FOLDER/program/Webloom --build FOLDER/site.qsp".
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "BenchSite.h"
#include "common/AtomicFile.h"
#include "sitebuilder/core/PageNames.h"
#include "sitebuilder/core/ProfileDocument.h"
#include "sitebuilder/core/ProjectFile.h"
#include "sitebuilder/core/SiteGenerator.h"
#include "sitebuilder/core/TemplateCatalog.h"

using namespace sitebuilder;

namespace {

double seconds(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e9;
}

double megabytes(const QString &path)
{
    return QFileInfo(path).size() / 1048576.0;
}

bool failed(const common::Outcome &outcome)
{
    if (!outcome)
        std::fprintf(stderr, "failed: %s\n", qPrintable(outcome.message()));
    return !outcome;
}

// The generated pages' files and bytes.
QList<std::pair<QString, QByteArray>> generatedPages(const SiteProject &project)
{
    QList<std::pair<QString, QByteArray>> files;
    for (const SitePage &page : project.pages) {
        QFile file(pagePath(project.destination, page.name));
        if (file.open(QIODevice::ReadOnly))
            files.append({file.fileName(), file.readAll()});
    }
    return files;
}

// The same bytes as the generated pages, written again to the same files the
// way the generator writes them: the least generating could cost.
double writeFloor(const QList<std::pair<QString, QByteArray>> &files)
{
    QElapsedTimer timer;
    timer.start();
    for (const auto &[path, bytes] : files)
        if (const common::Outcome written
            = common::writeFileAtomically(path, bytes, common::ReplacingFile::Durability::LeaveToSystem);
            !written)
            std::fprintf(stderr, "%s\n", qPrintable(written.message()));
    return seconds(timer);
}

double best(const QList<double> &values)
{
    return *std::min_element(values.begin(), values.end());
}

int inProcess(const QString &folder, const QString &templateFolder, const TemplateCatalog &catalog)
{
    // Generation and the floor take turns, five rounds each (the first
    // generation makes the files, the later ones replace them as the floor
    // does); the best time of each is shown, which a busy machine disturbs
    // least.
    constexpr int kRounds = 5;
    std::printf("In process, pages of about 50 KB; generation and floor: best of %d turns\n"
                "%6s %8s %8s %8s %10s %8s %8s\n",
        kRounds, "pages", "file MB", "save s", "load s", "generate s", "floor s", "ratio");
    for (const int count : {50, 200, 2000}) {
        const QString path = folder + QStringLiteral("/p%1.qsp").arg(count);
        QElapsedTimer timer;
        {
            const SiteProject project = bench::makeProject(
                count, 50 * 1024, templateFolder, folder + QStringLiteral("/site%1").arg(count));
            timer.start();
            if (failed(saveProject(project, path)))
                return 1;
        }
        const double save = seconds(timer);
        SiteProject loaded;
        timer.restart();
        if (failed(loadProject(path, catalog, loaded)))
            return 1;
        const double load = seconds(timer);
        QList<double> generate;
        QList<double> floor;
        QList<std::pair<QString, QByteArray>> files;
        for (int round = 0; round < kRounds; ++round) {
            timer.restart();
            if (failed(generateSite(loaded)))
                return 1;
            generate.append(seconds(timer));
            if (files.isEmpty())
                files = generatedPages(loaded);
            floor.append(writeFloor(files));
        }
        std::printf("%6d %8.1f %8.3f %8.3f %10.3f %8.3f %7.1fx\n", count, megabytes(path), save, load,
            best(generate), best(floor), best(generate) / best(floor));
    }
    return 0;
}

// In a child process of its own, so that its peak memory is the run's:
// loads the project and, when generate is set, generates its site. Prints
// the load and generation times and the peak memory.
int childRun(const QString &projectPath, const QString &templatesRoot, bool generate)
{
    const TemplateCatalog catalog = fillCatalog(templatesRoot);
    SiteProject project;
    QElapsedTimer timer;
    timer.start();
    if (failed(loadProject(projectPath, catalog, project)))
        return 1;
    const double load = seconds(timer);
    timer.restart();
    if (generate && failed(generateSite(project)))
        return 1;
    std::printf("%.3f %.3f %.1f\n", load, generate ? seconds(timer) : 0.0, bench::peakMemoryMb());
    return 0;
}

struct ChildFigures {
    double load = -1;
    double generate = -1;
    double peakMb = -1;
};

ChildFigures runChild(const QString &projectPath, const QString &templatesRoot, bool generate)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
        {generate ? QStringLiteral("--child-build") : QStringLiteral("--child-load"), projectPath,
            templatesRoot});
    child.waitForFinished(600000);
    const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
    if (child.exitCode() != 0 || figures.size() != 3)
        return {};
    return {figures[0].toDouble(), figures[1].toDouble(), figures[2].toDouble()};
}

struct ProgramFigures {
    double seconds = -1; // -1: the program failed
    double peakMb = -1;
};

// In a fresh, small process of the bench (see main): runs the program, waits
// for it and prints its time and peak memory. A child's peak as the kernel
// reports it starts from its parent's size when it was started, and the
// bench itself holds the large projects it made; this process holds none.
int measureChild(char *argv[])
{
    timespec start {};
    clock_gettime(CLOCK_MONOTONIC, &start);
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv, environ) != 0)
        return 1;
    int status = 0;
    struct rusage usage { };
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return 1;
    timespec end {};
    clock_gettime(CLOCK_MONOTONIC, &end);
    std::printf("%.3f %.1f\n", double(end.tv_sec - start.tv_sec) + (end.tv_nsec - start.tv_nsec) / 1e9,
        usage.ru_maxrss / 1024.0);
    return 0;
}

// Runs a program to its end: its time and its own peak memory.
ProgramFigures runProgram(const QString &program, const QStringList &arguments)
{
    QProcess measurer;
    measurer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    measurer.start(QCoreApplication::applicationFilePath(),
        QStringList {QStringLiteral("--measure"), program} + arguments);
    if (!measurer.waitForFinished(600000) || measurer.exitStatus() != QProcess::NormalExit
        || measurer.exitCode() != 0)
        return {};
    const QList<QByteArray> figures = measurer.readAllStandardOutput().trimmed().split(' ');
    if (figures.size() != 2)
        return {};
    return {figures[0].toDouble(), figures[1].toDouble()};
}

int wholeProgram(const QString &folder, const QString &programFolder, const QString &templateFolder)
{
    const QString webloom = programFolder + QStringLiteral("/Webloom");
    const QString hugo = QStandardPaths::findExecutable(QStringLiteral("hugo"));
    std::printf("\nWhole program, pages of about 50 KB; Hugo with the menu cached (partialCached)\n"
                "%6s %8s %10s %8s %8s %11s %9s %8s\n",
        "pages", "file MB", "Webloom s", "Hugo s", "ratio", "Webloom MB", "Hugo MB", "ratio");
    for (const int count : {200, 2000}) {
        const SiteProject project = bench::makeProject(
            count, 50 * 1024, templateFolder, folder + QStringLiteral("/build%1").arg(count));
        const QString path = folder + QStringLiteral("/build%1.qsp").arg(count);
        if (failed(saveProject(project, path)))
            return 1;
        const ProgramFigures ours = runProgram(webloom, {QStringLiteral("--build"), path});
        ProgramFigures theirs;
        if (!hugo.isEmpty()) {
            const QString site = folder + QStringLiteral("/hugo%1").arg(count);
            bench::writePeerSite(project, site);
            theirs = runProgram(hugo,
                {QStringLiteral("--quiet"), QStringLiteral("-s"), site, QStringLiteral("-d"),
                    site + QStringLiteral("/public")});
        }
        std::printf("%6d %8.1f %10.3f ", count, megabytes(path), ours.seconds);
        if (theirs.seconds > 0)
            std::printf("%8.3f %7.2fx %11.1f %9.1f %7.2fx\n", theirs.seconds, ours.seconds / theirs.seconds,
                ours.peakMb, theirs.peakMb, ours.peakMb / theirs.peakMb);
        else
            std::printf("%8s %8s %11.1f\n", hugo.isEmpty() ? "(none)" : "failed", "", ours.peakMb);
    }
    return 0;
}

int scale(const QString &folder, const QString &templateFolder, const QString &templatesRoot)
{
    std::printf("\nLoading in a child process, pages of about 1 KB\n%6s %8s %8s %8s\n", "pages", "file MB",
        "load s", "peak MB");
    double loadOf8000 = 0;
    for (const int count : {1, 8000, 32000}) {
        const QString path = folder + QStringLiteral("/scale%1.qsp").arg(count);
        if (failed(saveProject(bench::makeProject(count, 1024, templateFolder,
                                   folder + QStringLiteral("/scale%1").arg(count)),
                path)))
            return 1;
        const ChildFigures child = runChild(path, templatesRoot, false);
        if (child.load < 0) {
            std::fprintf(stderr, "child failed at %d pages\n", count);
            return 1;
        }
        std::printf("%6d %8.1f %8.3f %8.1f", count, megabytes(path), child.load, child.peakMb);
        if (count == 8000)
            loadOf8000 = child.load;
        if (count == 32000 && loadOf8000 > 0)
            std::printf("   %.1fx the load time of 8,000 pages", child.load / loadOf8000);
        std::printf("\n");
    }
    return 0;
}

int profileSections()
{
    constexpr int kSections = 50000;
    QByteArray file;
    for (int i = 1; i <= kSections; ++i)
        file += "[Page" + QByteArray::number(i) + "]\r\nName=n\r\nContent=c\r\n";
    QElapsedTimer timer;
    timer.start();
    ProfileDocument document = ProfileDocument::fromBytes(file);
    for (int i = 1; i <= kSections; ++i)
        document.setValue(QStringLiteral("Page%1").arg(i), QStringLiteral("Content"), QStringLiteral("d"));
    std::printf("\nProfile document of %d sections, read and every section written: %.3f s\n", kSections,
        seconds(timer));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Before anything else, so that this process stays small.
    if (argc >= 3 && std::strcmp(argv[1], "--measure") == 0)
        return measureChild(argv + 2);
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // rows show as they come
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 4 && arguments[1].startsWith(QLatin1String("--child-")))
        return childRun(arguments[2], arguments[3], arguments[1] == QLatin1String("--child-build"));

    if (arguments.size() == 4 && arguments[1] == QLatin1String("--make-project")) {
        const QString folder = QDir(arguments[3]).absolutePath();
        const QString templateFolder = folder + QStringLiteral("/program/templates/bench");
        bench::writeTemplate(templateFolder);
        QFile::remove(folder + QStringLiteral("/program/Webloom"));
        if (!QFile::copy(QStringLiteral(WEBLOOM_PROGRAM), folder + QStringLiteral("/program/Webloom")))
            return 1;
        return failed(saveProject(bench::makeProject(arguments[2].toInt(), 50 * 1024, templateFolder,
                                      folder + QStringLiteral("/site")),
                   folder + QStringLiteral("/site.qsp")))
            ? 1
            : 0;
    }

    QTemporaryDir dir;
    // The program finds its templates beside itself: a copy of it sits in a
    // folder of its own with the bench template.
    const QString programFolder = dir.filePath(QStringLiteral("program"));
    const QString templatesRoot = programFolder + QStringLiteral("/templates");
    const QString templateFolder = templatesRoot + QStringLiteral("/bench");
    bench::writeTemplate(templateFolder);
    if (!QFile::copy(QStringLiteral(WEBLOOM_PROGRAM), programFolder + QStringLiteral("/Webloom"))) {
        std::fprintf(stderr, "cannot copy %s\n", WEBLOOM_PROGRAM);
        return 1;
    }
    const TemplateCatalog catalog = fillCatalog(templatesRoot);
    if (int failure = inProcess(dir.path(), templateFolder, catalog))
        return failure;
    if (int failure = wholeProgram(dir.path(), programFolder, templateFolder))
        return failure;
    if (int failure = scale(dir.path(), templateFolder, templatesRoot))
        return failure;
    return profileSections();
}
