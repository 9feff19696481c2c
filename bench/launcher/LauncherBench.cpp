// Prints: the time makeWindowShape takes on the delivered backgrounds, the
// time from creating the panel to its window on the screen, and the memory
// of the launcher with its web helper processes after start and after every
// tab has been shown (pages from a loopback server). Needs an X server.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QTest>
#include <QWebEngineView>
#include <algorithm>
#include <cstdio>
#include <unistd.h>

#include "launcher/core/SkinSet.h"
#include "launcher/core/WindowOutline.h"
#include "launcher/tests/LoopbackPages.h"
#include "launcher/ui/LauncherWindow.h"
#include "launcher/ui/WebEngineSetup.h"
#include "launcher/ui/WebPane.h"

namespace {

double medianMs(QList<qint64> nanos)
{
    std::sort(nanos.begin(), nanos.end());
    return nanos[nanos.size() / 2] / 1e6;
}

// The process and everything it started, from /proc.
QList<int> processTree(int root)
{
    QList<int> tree {root};
    for (int i = 0; i < tree.size(); ++i) {
        QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(tree[i]));
        if (!children.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &pid : children.readAll().simplified().split(' ')) {
            if (!pid.isEmpty())
                tree << pid.toInt();
        }
    }
    return tree;
}

// A "Key:   123 kB" line of a /proc file, in kB.
qint64 procField(const QString &path, const QByteArray &key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

// The goal is for the memory after start; after all tabs it is a figure only.
void printMemory(const char *when, const char *goal)
{
    qint64 rss = 0;
    qint64 pss = 0;
    const QList<int> tree = processTree(getpid());
    for (int pid : tree) {
        rss += procField(QStringLiteral("/proc/%1/status").arg(pid), "VmRSS");
        pss += procField(QStringLiteral("/proc/%1/smaps_rollup").arg(pid), "Pss");
    }
    std::printf("memory %s: %lld processes, resident %.1f MB, proportional %.1f MB%s\n", when,
        static_cast<long long>(tree.size()), rss / 1024.0, pss / 1024.0, goal);
}

void benchOutline(const QString &dist)
{
    for (const launcher::SkinChoice &choice : launcher::skinChoices()) {
        launcher::SkinImages skin;
        if (!launcher::loadSkin(QDir(dist).filePath(choice.folder), &skin).ok())
            continue;
        QList<qint64> runs;
        QRegion outline;
        for (int i = 0; i < 200; ++i) {
            QElapsedTimer clock;
            clock.start();
            outline = launcher::makeWindowShape(skin.background, qRgb(255, 255, 255), {450, 321});
            runs << clock.nsecsElapsed();
        }
        std::printf(
            "makeWindowShape %s 450x321: median %.3f ms over %lld runs, %d rectangles (goal: under 2 ms)\n",
            qPrintable(choice.folder), medianMs(runs), static_cast<long long>(runs.size()),
            outline.rectCount());
    }
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "xcb" : qgetenv("QT_QPA_PLATFORM"));
    launcher::shareRendererPerSite(); // as the program does
    QApplication app(argc, argv);
    const QString dist = QStringLiteral(SUITE_DIST_DIR);
    benchOutline(dist);

    LoopbackPages pages;
    launcher::LauncherOptions options;
    options.folder = dist;
    options.host = pages.host();
    QElapsedTimer clock;
    clock.start();
    launcher::LauncherWindow window(options);
    window.setWarningHandler(
        [](const QString &message) { std::printf("warning: %s\n", qPrintable(message)); });
    window.load();
    window.show();
    const bool exposed = QTest::qWaitForWindowExposed(&window, 10000);
    std::printf("panel created to window on screen: %lld ms%s (goal: within 1000 ms)\n",
        static_cast<long long>(clock.elapsed()), exposed ? "" : " (never exposed)");
    // Let the folder view's page come up before measuring.
    QTest::qWait(3000);
    printMemory("after start", " (goal: under 250 MB)");

    for (int tab = 1; tab < 8; ++tab) {
        window.selectTab(tab);
        auto *pane = window.findChild<launcher::WebPane *>(QStringLiteral("WebBrowser%1").arg(tab));
        (void)QTest::qWaitFor(
            [pane] { return pane && pane->title().startsWith(QStringLiteral("页面")); }, 15000);
    }
    QTest::qWait(2000);
    printMemory("after visiting all tabs", "");
    return 0;
}
