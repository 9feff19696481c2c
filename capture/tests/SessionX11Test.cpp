// Drives the real program on an X server: a scripted pointer session, the
// save dialog, and the clipboard after the program has ended.

#include "capture/core/X11ScreenGrab.h"
#include "capture/ui/ClipboardKeeper.h"
#include "capture/ui/Toolbar.h"

#include "testing/WaitFor.h"
#include "testing/X11Programs.h"

#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

using namespace capture;

namespace {

QRgb screenGrey(int x, int y)
{
    return ((x / 8 + y / 8) % 2) ? qRgb(0x40, 0x40, 0x40) : qRgb(0x80, 0x80, 0x80);
}

QImage checker(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, screenGrey(x, y));
    return image;
}

using testing_support::runProgram;

using testing_support::waitFor;

// xdotool returns once the server has the events; the program under test
// takes them in order, so no pause is needed between two commands.
void xdotool(const QStringList &args)
{
    runProgram(QStringLiteral("xdotool"), args);
}

void drag(QPoint from, QPoint to)
{
    const QPoint mid = (from + to) / 2;
    xdotool({"mousemove", QString::number(from.x()), QString::number(from.y()), "mousedown", "1", "mousemove",
        QString::number(mid.x()), QString::number(mid.y()), "mousemove", QString::number(to.x()),
        QString::number(to.y()), "mouseup", "1"});
}

void click(QPoint at)
{
    xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

// Waits for a top-level window by exact title and until it has the
// keyboard, so that typed keys reach it.
bool waitForWindow(const QString &title)
{
    const QString id = testing_support::waitForWindowTitled(title);
    if (id.isEmpty())
        return false;
    return waitFor([&id] {
        return QString::fromUtf8(runProgram(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")}))
                   .trimmed()
            == id;
    });
}

const QString &snipsyProgram()
{
    static const QString program = QStringLiteral(SUITE_DIST_DIR "/ruzidar/Snipsy");
    return program;
}

// Clipboard keepers started from a Snipsy that ran with this temporary folder.
QList<qint64> keepersOf(const QString &tempFolder)
{
    QList<qint64> pids;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        bool numeric = false;
        const qint64 pid = entry.toLongLong(&numeric);
        if (!numeric)
            continue;
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(entry));
        if (!cmdline.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = cmdline.readAll();
        if (text.contains("--serve-clipboard") && text.contains(tempFolder.toUtf8()))
            pids << pid;
    }
    return pids;
}

class SessionX11Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        // A known picture under the tool, so its grab can be checked.
        const QSize size = QGuiApplication::primaryScreen()->geometry().size();
        background = std::make_unique<QLabel>();
        background->setWindowFlags(Qt::FramelessWindowHint);
        background->setPixmap(QPixmap::fromImage(checker(size)));
        background->setGeometry(QRect(QPoint(0, 0), size));
        background->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(background.get()));
        // Until the picture is on the screen, not just the window mapped.
        ASSERT_TRUE(waitFor([] {
            const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
            return screen.pixel(4, 4) == screenGrey(4, 4) && screen.pixel(12, 4) == screenGrey(12, 4)
                && screen.pixel(900, 700) == screenGrey(900, 700);
        }));
    }

    void TearDown() override
    {
        if (snipsy.state() != QProcess::NotRunning) {
            snipsy.kill();
            snipsy.waitForFinished();
        }
        for (qint64 pid : keepersOf(temp.path()))
            ::kill(pid_t(pid), SIGTERM);
    }

    void startSnipsy(const QString &tempFolder = {}, const QStringList &settings = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TMPDIR"), tempFolder.isEmpty() ? temp.path() : tempFolder);
        for (const QString &setting : settings)
            env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
        snipsy.setProcessEnvironment(env);
        snipsy.start(snipsyProgram(), {});
        ASSERT_TRUE(snipsy.waitForStarted());
        ASSERT_TRUE(waitForWindow(QStringLiteral("Snipsy2.0")));
    }

    bool snipsyEnded()
    {
        // waitForFinished says false for a process that has already ended.
        return snipsy.state() == QProcess::NotRunning || snipsy.waitForFinished(10000);
    }

    // The centre of a toolbar button for a selection whose right and bottom
    // edges are given (room below it).
    QPoint button(ToolbarButton which, QPoint bottomRight) const
    {
        const QPoint toolbar(bottomRight.x() - 241, bottomRight.y() + 4);
        return toolbar + Toolbar().buttonRect(which).center();
    }

    // Types the file name into the save dialog and accepts it.
    void answerSaveDialog(const QString &file)
    {
        ASSERT_TRUE(waitForWindow(QStringLiteral("保存为")));
        xdotool({"search", "--name", "^保存为$", "windowfocus", "--sync"});
        xdotool({"key", "ctrl+a"});
        xdotool({"type", "--delay", "20", file});
        xdotool({"key", "Return"});
    }

    // Copies a selection with a double-click; a keeper then holds it.
    void copyWithDoubleClick(const QStringList &settings = {})
    {
        startSnipsy({}, settings);
        drag({100, 100}, {300, 250});
        xdotool({"mousemove", "150", "150", "click", "--repeat", "2", "--delay", "80", "1"});
        ASSERT_TRUE(snipsyEnded());
        ASSERT_EQ(snipsy.exitCode(), 0);
    }

    QTemporaryDir temp;
    QProcess snipsy;
    std::unique_ptr<QLabel> background;
};

} // namespace

TEST_F(SessionX11Test, ScriptedSessionSavesAPngWithTheAnnotationsAndNoHelpers)
{
    startSnipsy();
    const QPoint corner(600, 450);
    drag({200, 150}, corner);
    click(button(ToolbarButton::Rectangle, corner));
    drag({250, 200}, {350, 300});
    click(button(ToolbarButton::Arrow, corner));
    drag({400, 420}, {520, 250});
    click(button(ToolbarButton::Text, corner));
    click({260, 380});
    xdotool({"type", "--delay", "50", "HiHi"});
    click({450, 440});
    click(button(ToolbarButton::Undo, corner)); // takes the text away
    click(button(ToolbarButton::Redo, corner)); // brings it back
    click(button(ToolbarButton::SaveAndClose, corner));
    const QString file = temp.filePath(QStringLiteral("shot.png"));
    answerSaveDialog(file);
    ASSERT_TRUE(snipsyEnded());
    EXPECT_EQ(snipsy.exitCode(), 0);

    const QImage shot = QImage(file).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shot.size(), QSize(400, 300));
    const QRgb red = qRgb(255, 0, 0);
    EXPECT_EQ(shot.pixel(50, 50), red); // rectangle corner
    EXPECT_EQ(shot.pixel(150, 150), red); // opposite corner
    EXPECT_EQ(shot.pixel(100, 50), red); // top edge
    int arrow = 0, text = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QRgb c = shot.pixel(x, y);
            if (c == screenGrey(x + 200, y + 150))
                continue;
            // Anything else is red ink, pure or blended into the grey:
            // never the frame's blue, a handle, a label or the toolbar.
            EXPECT_TRUE(qRed(c) >= qGreen(c) && std::abs(qGreen(c) - qBlue(c)) <= 2)
                << x << "," << y << " " << std::hex << c;
            if (x > 200 && x < 320 && y > 100 && y < 270)
                ++arrow;
            if (x >= 60 && x < 130 && y >= 230 && y < 260)
                ++text;
        }
    EXPECT_GT(arrow, 100);
    EXPECT_GT(text, 15);
}

TEST_F(SessionX11Test, DoubleClickCopyIsPasteableAfterTheToolHasClosed)
{
    copyWithDoubleClick();

    int status = -1;
    const QByteArray png
        = runProgram(QStringLiteral("xclip"), {"-selection", "clipboard", "-t", "image/png", "-o"}, &status);
    EXPECT_EQ(status, 0);
    QImage pasted;
    ASSERT_TRUE(pasted.loadFromData(png, "PNG"));
    EXPECT_EQ(pasted.convertToFormat(QImage::Format_RGB32), checker({1000, 1000}).copy(100, 100, 200, 150));
    ASSERT_EQ(keepersOf(temp.path()).size(), 1);

    // Another program takes the clipboard: the keeper ends by itself. A fresh
    // xclip does it rather than this process, whose last X timestamp may be
    // older than the keeper's ownership, so the server would ignore it. The
    // xclip serves one request (our read below) and then exits.
    QProcess taker;
    taker.start(QStringLiteral("xclip"), {"-selection", "clipboard", "-i", "-loops", "1"});
    ASSERT_TRUE(taker.waitForStarted());
    taker.write("taken");
    taker.closeWriteChannel();
    EXPECT_TRUE(waitFor([this] { return keepersOf(temp.path()).isEmpty(); }));
    EXPECT_EQ(runProgram(QStringLiteral("xclip"), {"-selection", "clipboard", "-o"}), QByteArray("taken"));
    taker.waitForFinished(5000);
    // The hand-over file is gone too.
    EXPECT_TRUE(QDir(temp.path()).entryList({QStringLiteral("Snipsy-clip-*")}, QDir::Files).isEmpty());
}

// The picture on the clipboard, as a paste would get it.
QImage pastedPicture()
{
    QImage pasted;
    pasted.loadFromData(
        runProgram(QStringLiteral("xclip"), {"-selection", "clipboard", "-t", "image/png", "-o"}), "PNG");
    return pasted.convertToFormat(QImage::Format_RGB32);
}

struct ScaleCase {
    const char *name;
    QStringList settings;
    const char *dpi; // the X server's font resolution, or nothing
};

void PrintTo(const ScaleCase &c, std::ostream *out)
{
    *out << c.name;
}

class ScaledScreenTest : public SessionX11Test, public ::testing::WithParamInterface<ScaleCase> {
protected:
    void SetUp() override
    {
        if (*GetParam().dpi) {
            resources = runProgram(QStringLiteral("xrdb"), {QStringLiteral("-query")});
            QProcess xrdb;
            xrdb.start(QStringLiteral("xrdb"), {QStringLiteral("-merge")});
            xrdb.write(QByteArray("Xft.dpi: ") + GetParam().dpi + '\n');
            xrdb.closeWriteChannel();
            ASSERT_TRUE(xrdb.waitForFinished());
        }
        SessionX11Test::SetUp();
    }
    void TearDown() override
    {
        SessionX11Test::TearDown();
        if (*GetParam().dpi) {
            QProcess xrdb;
            xrdb.start(
                QStringLiteral("xrdb"), {QString::fromLatin1(resources.isEmpty() ? "-remove" : "-load")});
            xrdb.write(resources);
            xrdb.closeWriteChannel();
            xrdb.waitForFinished();
        }
    }
    QByteArray resources;
};

TEST_P(ScaledScreenTest, SelectionAndCopyAreInScreenPixels)
{
    copyWithDoubleClick(GetParam().settings);
    EXPECT_EQ(pastedPicture(), checker({1000, 1000}).copy(100, 100, 200, 150));
}

INSTANTIATE_TEST_SUITE_P(Settings, ScaledScreenTest,
    ::testing::Values(ScaleCase {"scaleFactor", {"QT_SCALE_FACTOR=2"}, ""},
        ScaleCase {"screenFactors", {"QT_SCREEN_SCALE_FACTORS=2"}, ""},
        ScaleCase {"scalingAskedFor", {"QT_ENABLE_HIGHDPI_SCALING=1", "QT_SCALE_FACTOR=1.5"}, ""},
        ScaleCase {"screenDpi", {"QT_ENABLE_HIGHDPI_SCALING=1"}, "192"}),
    [](const auto &info) { return info.param.name; });

TEST_F(SessionX11Test, AKeeperEndsWhenALaterRunSavesAndSoClearsTheClipboard)
{
    copyWithDoubleClick();
    ASSERT_EQ(keepersOf(temp.path()).size(), 1);
    startSnipsy();
    const QPoint corner(400, 300);
    drag({200, 150}, corner);
    click(button(ToolbarButton::SaveAndClose, corner));
    answerSaveDialog(temp.filePath(QStringLiteral("later.png")));
    ASSERT_TRUE(snipsyEnded());
    ASSERT_TRUE(QFile::exists(temp.filePath(QStringLiteral("later.png"))));
    EXPECT_TRUE(waitFor([this] { return keepersOf(temp.path()).isEmpty(); }, 2000));
}

TEST_F(SessionX11Test, ACopyThatCannotOutliveTheToolKeepsItOpenAndSaysWhy)
{
    // The temporary folder is a file: no hand-over file can be written.
    const QString notAFolder = temp.filePath(QStringLiteral("file"));
    ASSERT_TRUE(QFile(notAFolder).open(QIODevice::WriteOnly));
    startSnipsy(notAFolder);
    drag({100, 100}, {300, 250});
    xdotool({"mousemove", "150", "150", "click", "--repeat", "2", "--delay", "80", "1"});
    EXPECT_FALSE(testing_support::waitForWindowTitled(QStringLiteral("错误")).isEmpty());
    EXPECT_EQ(snipsy.state(), QProcess::Running);
    EXPECT_TRUE(keepersOf(temp.path()).isEmpty());
}

TEST_F(SessionX11Test, CommandLineGrabsTheScreenOrReportsWhy)
{
    const QString &program = snipsyProgram();
    int status = -1;
    const QString region = temp.filePath(QStringLiteral("region.bmp"));
    runProgram(program, {"--region", "16,8,40,30", region}, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(QImage(region).convertToFormat(QImage::Format_RGB32), checker({100, 100}).copy(16, 8, 40, 30));

    const QString full = temp.filePath(QStringLiteral("full.tif"));
    runProgram(program, {"--full", full}, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(QImage(full).size(), QGuiApplication::primaryScreen()->geometry().size());

    struct Failing {
        QStringList args;
        QStringList settings; // environment changes; "NAME=" removes NAME
        const char *said; // what the message must contain
    };
    const QString file = temp.filePath(QStringLiteral("f.png"));
    const Failing cases[] = {
        {{"--full", temp.filePath(QStringLiteral("a.xyz"))}, {}, "不支持的文件扩展名"},
        {{"--region", "-5,0,10,10", file}, {}, "不在屏幕"},
        {{"--region", "10,10,0,0", file}, {}, "没有大小"},
        {{"--screen", "9", "--full", file}, {}, "没有第 9 个屏幕"},
        {{"--last-region", file}, {"XDG_STATE_HOME=" + temp.filePath(QStringLiteral("no-state"))},
            "还没有上一次的选区"},
        {{"--full", temp.filePath(QStringLiteral("no/such/c.png"))}, {}, "无法写入文件"},
        {{"--region", "a,b,c,d", file}, {}, "格式不对"},
        {{"--region", "10,10,100", file}, {}, "格式不对"},
        {{"--full", temp.filePath(QStringLiteral("f"))}, {}, "缺少扩展名"},
        {{"--full", file}, {"QT_QPA_PLATFORM=offscreen"}, "无法截取屏幕"},
        {{"--full", file}, {"QT_QPA_PLATFORM=", "DISPLAY=", "WAYLAND_DISPLAY="}, "无法连接到显示"},
        {{}, {"QT_QPA_PLATFORM=", "DISPLAY=", "WAYLAND_DISPLAY="}, "无法连接到显示"},
        {{"--full", file}, {"QT_QPA_PLATFORM=", "DISPLAY=:97", "WAYLAND_DISPLAY="}, "无法连接到显示"},
    };
    for (const Failing &c : cases) {
        QProcess failing;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString &setting : c.settings) {
            const QString name = setting.section(QLatin1Char('='), 0, 0);
            const QString value = setting.section(QLatin1Char('='), 1);
            if (value.isEmpty())
                env.remove(name);
            else
                env.insert(name, value);
        }
        failing.setProcessEnvironment(env);
        failing.start(program, c.args);
        ASSERT_TRUE(failing.waitForFinished(10000));
        const QString context = (c.args + c.settings).join(QLatin1Char(' '));
        EXPECT_EQ(failing.exitStatus(), QProcess::NormalExit) << context.toStdString();
        EXPECT_NE(failing.exitCode(), 0) << context.toStdString();
        const QString said = QString::fromUtf8(failing.readAllStandardError());
        EXPECT_TRUE(said.contains(QString::fromUtf8(c.said)))
            << context.toStdString() << ": " << said.toStdString();
        // One line of ours, nothing of Qt's before it.
        if (said.contains(QStringLiteral("显示"))) {
            EXPECT_EQ(said.trimmed().count(QLatin1Char('\n')), 0)
                << context.toStdString() << ": " << said.toStdString();
        }
    }
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files).size(), 2);
}

TEST_F(SessionX11Test, CommandLineSendsTheGrabToStandardOutputOrReusesTheLastRegion)
{
    const QString &program = snipsyProgram();
    QProcess grab;
    grab.start(program, {"--screen", "1", "--region", "16,8,40,30", "--stdout"});
    ASSERT_TRUE(grab.waitForFinished(10000));
    EXPECT_EQ(grab.exitCode(), 0) << grab.readAllStandardError().toStdString();
    EXPECT_EQ(QImage::fromData(grab.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_RGB32),
        checker({100, 100}).copy(16, 8, 40, 30));

    QDir(temp.path()).mkpath(QStringLiteral("state/Snipsy"));
    QFile kept(temp.filePath(QStringLiteral("state/Snipsy/last-region")));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("24x16+8+40\n");
    kept.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_STATE_HOME"), temp.filePath(QStringLiteral("state")));
    const QString file = temp.filePath(QStringLiteral("last.png"));
    QProcess last;
    last.setProcessEnvironment(env);
    last.start(program, {"--last-region", file});
    ASSERT_TRUE(last.waitForFinished(10000));
    EXPECT_EQ(last.exitCode(), 0) << last.readAllStandardError().toStdString();
    EXPECT_EQ(QImage(file).convertToFormat(QImage::Format_RGB32), checker({100, 100}).copy(8, 40, 24, 16));
}

// The screen is frozen when the delay ends: a window that appears meanwhile
// is in the picture.
TEST_F(SessionX11Test, AWindowMappedDuringTheDelayIsInThePicture)
{
    const QString file = temp.filePath(QStringLiteral("delayed.png"));
    snipsy.start(snipsyProgram(), {"--delay", "2", "--full", file});
    ASSERT_TRUE(snipsy.waitForStarted());
    QWidget popup(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    popup.setAutoFillBackground(true);
    popup.setPalette(QPalette(QColor(0, 200, 0)));
    popup.setGeometry(300, 200, 120, 80);
    popup.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&popup));
    ASSERT_TRUE(snipsyEnded());
    EXPECT_EQ(snipsy.exitCode(), 0) << snipsy.readAllStandardError().toStdString();
    const QImage picture(file);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.pixel(360, 240), qRgb(0, 200, 0));
    EXPECT_EQ(picture.pixel(500, 240), screenGrey(500, 240));
}

// A selection the user took is printed when asked and kept for
// --last-region.
TEST_F(SessionX11Test, InteractiveSelectionIsPrintedAndKeptForNextTime)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), temp.path());
    env.insert(QStringLiteral("XDG_STATE_HOME"), temp.filePath(QStringLiteral("state")));
    snipsy.setProcessEnvironment(env);
    snipsy.start(snipsyProgram(), {"--print-geometry", "--stdout"});
    ASSERT_TRUE(snipsy.waitForStarted());
    ASSERT_TRUE(waitForWindow(QStringLiteral("Snipsy2.0")));
    drag({100, 100}, {300, 250});
    xdotool({"key", "Return"});
    ASSERT_TRUE(snipsyEnded());
    EXPECT_EQ(snipsy.exitCode(), 0);
    const QByteArray out = snipsy.readAllStandardOutput();
    // PNG first, then the line.
    const qsizetype lineStart = out.lastIndexOf("200x150+100+100");
    ASSERT_GT(lineStart, 0);
    EXPECT_EQ(QImage::fromData(out.left(lineStart), "PNG").convertToFormat(QImage::Format_RGB32),
        checker({300, 250}).copy(100, 100, 200, 150));
    QFile kept(temp.filePath(QStringLiteral("state/Snipsy/last-region")));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll().trimmed(), QByteArray("200x150+100+100"));
}

// A pin keeps the program running after the capture window has closed,
// shows the selection's pixels where it is dragged, and its Escape ends the
// program.
TEST_F(SessionX11Test, APinOutlivesTheCaptureAndEndsTheProgramWhenClosed)
{
    startSnipsy();
    drag({100, 100}, {180, 164});
    xdotool({"key", "p"});
    // Dragged 24 pixels right and 8 down (not a multiple of the checker's
    // squares, so the pin's pixels differ from what lies under it).
    xdotool({"mousemove", "140", "130", "mousedown", "1", "mousemove", "150", "134", "mousemove", "164",
        "138", "mouseup", "1"});
    const QImage expected = checker({300, 250}).copy(100, 100, 80, 64);
    ASSERT_TRUE(waitFor([&] {
        const QImage shown = QGuiApplication::primaryScreen()
                                 ->grabWindow(0, 124, 108, 80, 64)
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        return shown == expected;
    }));
    EXPECT_EQ(snipsy.state(), QProcess::Running);
    xdotool({"key", "Escape"});
    ASSERT_TRUE(snipsyEnded());
    EXPECT_EQ(snipsy.exitCode(), 0);
}

// The program reads the screen itself while Qt starts: it must see what Qt's
// own grab sees, channel for channel.
TEST_F(SessionX11Test, EarlyScreenReadingMatchesQtsGrab)
{
    QImage colours(background->size(), QImage::Format_RGB32);
    for (int y = 0; y < colours.height(); ++y)
        for (int x = 0; x < colours.width(); ++x)
            colours.setPixel(x, y, qRgb(x * 7 % 256, y * 5 % 256, (x + 3 * y) % 256));
    background->setPixmap(QPixmap::fromImage(colours));
    QImage qtGrab;
    ASSERT_TRUE(waitFor([&] {
        qtGrab
            = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
        return qtGrab == colours;
    }));

    X11ScreenGrab early(qgetenv("DISPLAY").constData());
    const QImage picture = early.take();
    ASSERT_EQ(picture.format(), QImage::Format_RGB32);
    EXPECT_EQ(picture, qtGrab);
    // RGB32 is opaque throughout.
    EXPECT_EQ(qAlpha(picture.pixel(5, 5)), 255);
}

TEST_F(SessionX11Test, EscapeRightAfterStartCloses)
{
    startSnipsy();
    xdotool({"key", "Escape"});
    ASSERT_TRUE(snipsyEnded());
    EXPECT_EQ(snipsy.exitCode(), 0);
}

TEST(ClipboardKeeper, EndsAfterTheIdleLimitWhenNobodyPastes)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("picture.png"));
    ASSERT_TRUE(checker({40, 30}).save(file));
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(serveClipboard(file, 300), 0);
    EXPECT_LT(clock.elapsed(), 5000);
    // Not at once: it did serve (coarse timers may fire a little early).
    EXPECT_GE(clock.elapsed(), 250);
}
