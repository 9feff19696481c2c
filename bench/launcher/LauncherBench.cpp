// Prints the time makeWindowShape takes on the delivered backgrounds and the
// time from creating the panel to its window on the screen, inside one
// process. run_bench.sh times the whole program and its memory beside a
// peer dock. Needs an X server.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>

#include "launcher/core/SkinSet.h"
#include "launcher/core/WindowOutline.h"
#include "launcher/tests/LoopbackPages.h"
#include "launcher/ui/LauncherWindow.h"
#include "launcher/ui/WebEngineSetup.h"

namespace {

double medianMs(QList<qint64> nanos)
{
    std::sort(nanos.begin(), nanos.end());
    return nanos[nanos.size() / 2] / 1e6;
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
    launcher::drawWebPagesWithoutOpenGl();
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
    std::printf("panel created to window on screen (in process): %lld ms%s\n",
        static_cast<long long>(clock.elapsed()), exposed ? "" : " (never exposed)");
    return 0;
}
