// Start to wizard shown; memory of the program and every browser process it
// started with 1, 10 and 30 pages; time from Next on the destination page to
// the finish page with 30 pages. Goals: shown within 1.5 s, each added page
// under 15 MB, 30 pages generated within 2 s.
//
// Run under an X server or with QT_QPA_PLATFORM=offscreen. Set
// QTWEBENGINE_CHROMIUM_FLAGS=--process-per-site-instance to compare with the
// browser's own process model (a renderer process per page).
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include "sitebuilder/ui/PageEditor.h"
#include "sitebuilder/ui/PagesPanel.h"
#include "sitebuilder/ui/WizardWindow.h"
#include "testing/WaitFor.h"

using namespace sitebuilder;

namespace {

// Proportional set size in kB: shared pages are split between the processes
// that share them, so the sum over processes is what they cost together.
long pssKb(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith("Pss:"))
            return line.mid(4).trimmed().split(' ').first().toLong();
    }
    return 0;
}

qint64 parentOf(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray stat = file.readAll();
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() : -1;
}

// This process and all its descendants.
struct Footprint {
    int processes = 0;
    double megabytes = 0;
};

Footprint footprint()
{
    QList<qint64> family {QCoreApplication::applicationPid()};
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (bool grew = true; grew;) {
        grew = false;
        for (const QString &entry : entries) {
            bool numeric = false;
            const qint64 pid = entry.toLongLong(&numeric);
            if (numeric && !family.contains(pid) && family.contains(parentOf(pid))) {
                family.append(pid);
                grew = true;
            }
        }
    }
    Footprint result;
    for (qint64 pid : family) {
        result.processes += 1;
        result.megabytes += pssKb(pid) / 1024.0;
    }
    return result;
}

QString pageHtml(int index)
{
    return QStringLiteral("<html><head></head><body><h2>第%1页</h2>%2</body></html>")
        .arg(index)
        .arg(QStringLiteral("<p>网站创建向导 Webloom builds pages quickly. 段落内容。</p>").repeated(40));
}

bool allReady(PagesPanel *pages)
{
    for (int i = 0; i < pages->pageCount(); ++i) {
        if (!pages->editor(i)->isReady())
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer start;
    start.start();
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    PageEditor::shareOneRendererProcess();
    QApplication app(argc, argv);
    QTemporaryDir desktop;
    WizardWindow window(WizardSettings {
        QStringLiteral(SUITE_SOURCE_DIR "/data/Webloom"), desktop.path(), QStringLiteral("bench")});
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    std::printf("start to wizard shown: %.2f s (goal 1.5 s)\n", start.elapsed() / 1000.0);
    std::printf("chromium flags: %s\n", qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").constData());

    auto *next = window.findChild<QPushButton *>(QStringLiteral("cmdNext"));
    while (window.step() != WizardStep::Pages)
        next->click();
    PagesPanel *pages = window.pagesPanel();
    double onePage = 0;
    for (int target : {1, 10, 30}) {
        while (pages->pageCount() < target)
            pages->appendPageWithHtml(
                QStringLiteral("page%1").arg(pages->pageCount()), pageHtml(pages->pageCount()));
        testing_support::waitFor([&] { return allReady(pages); }, 30000);
        QTest::qWait(500);
        const Footprint now = footprint();
        if (target == 1)
            onePage = now.megabytes;
        std::printf("%2d pages: %6.1f MB in %d processes", target, now.megabytes, now.processes);
        if (target > 1)
            std::printf(", %.1f MB per added page (goal under 15)", (now.megabytes - onePage) / (target - 1));
        std::printf("\n");
    }

    next->click();
    QElapsedTimer generation;
    generation.start();
    next->click();
    std::printf("Next on the destination page to the finish page, 30 pages: %.2f s (goal 2 s)%s\n",
        generation.elapsed() / 1000.0, window.step() == WizardStep::Finish ? "" : " [did not finish]");
    return 0;
}
