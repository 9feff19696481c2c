// Prints: time from program start to the frozen screen on show, memory of
// the picture history after 50 annotations against 50 raw screen images, and
// the time of undo and redo. Run under an X server (see run_bench.sh).

#include "capture/core/ScreenSource.h"
#include "capture/core/SnapshotCodec.h"
#include "capture/ui/CaptureWindow.h"
#include "capture/ui/Toolbar.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Count of annotation strokes, of raw screen images the stored history is compared with, and of
// undo and redo steps.
const int kAnnotations = 50;

// Paints a few window-like areas and text onto the grab, so the history
// works on something like a desktop rather than an empty screen.
QImage desktopLike(QImage screen)
{
    QPainter p(&screen);
    QLinearGradient sky(0, 0, screen.width(), screen.height());
    sky.setColorAt(0, QColor(40, 90, 160));
    sky.setColorAt(1, QColor(200, 120, 60));
    // The gradient covers the whole rectangle, so the result depends only on the grab's size and
    // format, not on what was on screen.
    p.fillRect(screen.rect(), sky);
    for (int i = 0; i < 6; ++i) {
        // Each fake window is a third of the screen, stepped diagonally; at 1920x1080 the first
        // sits at (60, 40) and the sixth at (1260, 580), both 640x360.
        const QRect window(60 + i * screen.width() / 8, 40 + i * screen.height() / 10, screen.width() / 3,
            screen.height() / 3);
        p.fillRect(window, QColor(235, 235, 235));
        // Shrinking the bottom edge by height minus 24 leaves a 24-pixel strip along the top as a
        // title bar.
        p.fillRect(window.adjusted(0, 0, 0, -window.height() + 24), QColor(60, 80, 120));
        // Text rows are 18 pixels apart starting 30 below the top; a 360-pixel window gets 360 /
        // 18 - 2 = 18 rows.
        for (int line = 0; line < window.height() / 18 - 2; ++line)
            p.drawText(window.adjusted(8, 30 + line * 18, -8, 0),
                QStringLiteral("Lorem ipsum 文字 %1 dolor sit amet").arg(line));
    }
    return screen;
}

struct Stats {
    double mean = 0, max = 0;
};

// Callers always pass kAnnotations timings, so the division by the size never sees zero; max
// starts at 0, which holds because times are not negative.
Stats stats(std::vector<double> v)
{
    Stats s;
    for (double x : v) {
        s.mean += x;
        s.max = std::max(s.max, x);
    }
    s.mean /= double(v.size());
    return s;
}

// Press and release at the centre of the button's rectangle, in toolbar coordinates, as one click.
void clickButton(capture::CaptureWindow &window, capture::ToolbarButton button)
{
    capture::Toolbar *bar = window.toolbar();
    const QPoint at = bar->buttonRect(button).center();
    QTest::mousePress(bar, Qt::LeftButton, {}, at);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, at);
}

// The midpoint move gives the widget at least one move event between press and release.
void drag(QWidget *w, QPoint from, QPoint to)
{
    QTest::mousePress(w, Qt::LeftButton, {}, from);
    QTest::mouseMove(w, (from + to) / 2);
    QTest::mouseMove(w, to);
    QTest::mouseRelease(w, Qt::LeftButton, {}, to);
}

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    // Set before the QApplication is built, so window pixels stay one to one with the grabbed
    // image.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);

    // 1. Start to frozen screen shown, as the program does it.
    capture::PrimaryScreenSource source;
    const QImage frozen = source.grab();
    // Taken before the window exists, so the printed pair separates grab cost from window
    // start-up.
    const double grabbed = double(sinceStart.nsecsElapsed()) / 1e6;
    capture::CaptureHooks hooks;
    // Publishing always reports success, so nothing leaves the bench.
    hooks.publish = [](const QImage &) { return common::Outcome::success(); };
    auto window = std::make_unique<capture::CaptureWindow>(frozen, hooks);
    window->setGeometry(QRect(QPoint(0, 0), frozen.size()));
    window->showFullScreen();
    if (!QTest::qWaitForWindowExposed(window.get(), 5000)) {
        std::fprintf(stderr, "window not shown\n");
        return 1;
    }
    // Forces a synchronous paint, so the shown time includes the first frame actually drawn.
    window->repaint();
    const double shown = double(sinceStart.nsecsElapsed()) / 1e6;
    std::printf("screen %dx%d\n", frozen.width(), frozen.height());
    std::printf("start to frozen screen shown: %.1f ms (grab done at %.1f ms)\n", shown, grabbed);
    window->close();

    // 2. History after 50 annotations on a desktop-like picture.
    const QImage desktop = desktopLike(frozen.convertToFormat(QImage::Format_RGB32));
    // Assigning the new window destroys the first one.
    window = std::make_unique<capture::CaptureWindow>(desktop, hooks);
    window->setGeometry(QRect(QPoint(0, 0), desktop.size()));
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get(), 5000))
        return 1;
    const int w = desktop.width(), h = desktop.height();
    // An untimed drag over most of the window, made before any tool button is clicked.
    drag(window.get(), {w / 10, h / 10}, {w * 8 / 10, h * 8 / 10});
    using capture::ToolbarButton;
    const ToolbarButton tools[3] = {ToolbarButton::Rectangle, ToolbarButton::Ellipse, ToolbarButton::Arrow};
    QElapsedTimer timer;
    std::vector<double> commits;
    for (int i = 0; i < kAnnotations; ++i) {
        // Tools change at strokes 0, 17 and 34: Rectangle, Ellipse, then Arrow.
        if (i % 17 == 0)
            clickButton(*window, tools[(i / 17) % 3]);
        // The modulo keeps start points inside the area from an eighth to five eighths of each
        // side.
        const QPoint from(w / 8 + (i * 37) % (w / 2), h / 8 + (i * 53) % (h / 2));
        timer.start();
        // Stroke sizes grow with i, from 60x40 at the first to 207x138 at the fiftieth.
        drag(window.get(), from, from + QPoint(60 + i * 3, 40 + i * 2));
        commits.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    const auto &history = window->session().history();
    // At 1920x1080 in RGB32 one image is 8294400 bytes, so 50 of them come to about 414.7 MB.
    const double raw = double(desktop.sizeInBytes()) * kAnnotations;
    const double stored = double(history.storedBytes());
    std::printf(
        "history after %d annotations: %.2f MB stored against %.1f MB for %d raw screen images (%.2f %%)\n",
        kAnnotations, stored / 1e6, raw / 1e6, kAnnotations, 100.0 * stored / raw);
    std::printf("  for comparison, one PNG snapshot of this screen: %.2f MB\n",
        double(capture::encodePng(window->picture()).size()) / 1e6);
    const Stats commit = stats(commits);
    std::printf("annotation stroke incl. snapshot: mean %.1f ms, max %.1f ms\n", commit.mean, commit.max);

    // 3. Undo and redo through the toolbar, each with the window repainted.
    std::vector<double> undos, redos;
    // Fifty undos step back through every stroke, then fifty redos replay them; each timing
    // includes its repaint.
    for (int i = 0; i < kAnnotations; ++i) {
        timer.start();
        clickButton(*window, ToolbarButton::Undo);
        window->repaint();
        undos.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    for (int i = 0; i < kAnnotations; ++i) {
        timer.start();
        clickButton(*window, ToolbarButton::Redo);
        window->repaint();
        redos.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    const Stats undo = stats(undos), redo = stats(redos);
    std::printf("undo: mean %.1f ms, max %.1f ms\n", undo.mean, undo.max);
    std::printf("redo: mean %.1f ms, max %.1f ms\n", redo.mean, redo.max);
    return 0;
}
