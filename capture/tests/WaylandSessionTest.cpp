// Drives the real programs in a headless Wayland session with the desktop's
// screenshot portal: the command-line grabs against the compositor's own
// picture, the failure without a portal, a copy that outlives the tool, a
// scaled output, and the skinned programs on the Wayland plugin.

#include "WaylandSession.h"
#include "testing/TestPaths.h"

using namespace wayland_session;

// reference() is the compositor's own picture of the output; the full grab taken from the command
// line must equal it once passed through rgb().
TEST_F(WaylandSessionTest, FullGrabIsTheScreenAsTheCompositorSeesIt)
{
    const QImage screen = reference();
    // The session shows our background unscaled, so the comparison means something.
    ASSERT_EQ(screen, background());

    // Finished carries the exit status and the error output, so a failing grab prints why.
    const Finished full = run(snipsyPath(), {QStringLiteral("--full"), out(QStringLiteral("full.png"))});
    ASSERT_EQ(full.status, 0) << full.err.toStdString();
    EXPECT_EQ(rgb(QImage(out(QStringLiteral("full.png")))), screen);
}

// An output shown at twice the size: the grab stays in device pixels.
class ScaledWaylandSessionTest : public WaylandSessionTest {
public:
    // Set in the constructor, so the scale is in place before the fixture's SetUp runs.
    ScaledWaylandSessionTest() { outputScale = 2; }
};

TEST_F(ScaledWaylandSessionTest, FullAndRegionGrabsKeepDevicePixels)
{
    const QImage screen = reference();
    // At scale 2 the compositor's picture keeps the full kOutput size, so the crop coordinates
    // below are device pixels, not halved ones.
    ASSERT_EQ(screen.size(), kOutput);
    const Finished full = run(snipsyPath(), {QStringLiteral("--full"), out(QStringLiteral("full.png"))});
    ASSERT_EQ(full.status, 0) << full.err.toStdString();
    EXPECT_EQ(rgb(QImage(out(QStringLiteral("full.png")))), screen);
    // The area is x,y,width,height and must match the same crop of the reference.
    const Finished region = run(snipsyPath(),
        {QStringLiteral("--region"), QStringLiteral("1000,600,280,200"), out(QStringLiteral("r.png"))});
    ASSERT_EQ(region.status, 0) << region.err.toStdString();
    EXPECT_EQ(rgb(QImage(out(QStringLiteral("r.png")))), screen.copy(1000, 600, 280, 200));
}

TEST_F(ScaledWaylandSessionTest, TheToolWorksInDevicePixels)
{
    const QImage screen = reference();
    // With no extra environment, the fixture selects and double-clicks; pasted() then reads back
    // what the tool left on the clipboard.
    ASSERT_NO_FATAL_FAILURE(selectAndDoubleClick({}));
    ASSERT_TRUE(hasEnded(snipsy)) << "the tool did not close";
    EXPECT_EQ(snipsy.exitCode(), 0) << snipsyErrors().toStdString();
    EXPECT_EQ(pasted(), screen.copy(kCopied));
}

TEST_F(WaylandSessionTest, RegionGrabCropsTheSameGrabOrRefusesAreasOffTheScreen)
{
    const QImage screen = reference();
    struct Case {
        const char *area;
        QRect expected; // empty: refused
    };
    // The second case ends exactly on the bottom-right corner (1200+80=1280, 700+100=800) and the
    // third is the whole screen. One pixel wider (1281) or a negative x must be refused.
    const Case cases[] = {
        {"16,8,40,30", QRect(16, 8, 40, 30)},
        {"1200,700,80,100", QRect(1200, 700, 80, 100)},
        {"0,0,1280,800", QRect(0, 0, 1280, 800)},
        {"1200,700,81,100", QRect()},
        {"-1,0,10,10", QRect()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.area);
        // The file name carries the area, so a refused case cannot find a file left by an earlier
        // case.
        const QString file = out(QStringLiteral("region-%1.bmp").arg(QString::fromLatin1(c.area)));
        const Finished region
            = run(snipsyPath(), {QStringLiteral("--region"), QString::fromLatin1(c.area), file});
        // A refusal means all three: a nonzero status, a message that is not blank, and no file
        // written.
        if (c.expected.isEmpty()) {
            EXPECT_NE(region.status, 0);
            EXPECT_FALSE(region.err.trimmed().isEmpty());
            EXPECT_FALSE(QFile::exists(file));
        } else {
            ASSERT_EQ(region.status, 0) << region.err.toStdString();
            EXPECT_EQ(rgb(QImage(file)), screen.copy(c.expected));
        }
    }
}

TEST_F(WaylandSessionTest, WithoutAPortalTheGrabFailsWithAMessage)
{
    // The bus address points at a socket path in the test folder that nothing creates, so no
    // portal can be reached.
    const QStringList noBus
        = {QStringLiteral("DBUS_SESSION_BUS_ADDRESS=unix:path=") + folder.filePath(QStringLiteral("no-bus"))};
    const QString file = out(QStringLiteral("none.png"));
    const Finished full = run(snipsyPath(), {QStringLiteral("--full"), file}, noBus);
    EXPECT_EQ(full.status, 1);
    // In Chinese, naming what to install, with nothing of the bus's own English.
    const QString message = QString::fromUtf8(full.err).trimmed();
    EXPECT_TRUE(message.contains(QStringLiteral("没有提供截图服务"))) << full.err.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("xdg-desktop-portal"))) << full.err.toStdString();
    EXPECT_FALSE(message.contains(QStringLiteral("org.freedesktop"))) << full.err.toStdString();
    // The last character must not be an ASCII letter, so the message does not end in English text.
    EXPECT_FALSE(message.at(message.size() - 1).isLetter() && message.at(message.size() - 1).unicode() < 128)
        << full.err.toStdString();
    EXPECT_FALSE(QFile::exists(file));

    // The tool itself shows the message instead of a window over nothing.
    start(snipsy, snipsyPath(), {}, noBus);
    ASSERT_TRUE(waitForWindow(QStringLiteral("Snipsy2.0"))) << snipsyErrors().toStdString();
    EXPECT_TRUE(snipsyErrors().contains(QStringLiteral("截图服务")));
    const QList<QJsonObject> windows = windowsTitled(QStringLiteral("Snipsy2.0"));
    ASSERT_EQ(windows.size(), 1);
    // Exactly one such window, and not in fullscreen mode, so it is not an overlay of the screen.
    EXPECT_EQ(windows.first().value(QStringLiteral("fullscreen_mode")).toInt(), 0);
}

// Portals that fail as users meet them, each on a private bus of its own.
TEST_F(WaylandSessionTest, APortalThatHangsRefusesOrOffersNoScreenshotsGivesAMessageAndExit1)
{
    struct Case {
        const char *mode;
        const char *said;
    };
    const Case cases[] = {
        {"silent", "没有回应"},
        {"refuse", "拒绝"},
        {"empty", "没有提供截图服务"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        QProcess bus;
        // With --print-address, the daemon writes its address as the first line on standard
        // output, and the test waits up to 5 seconds for it.
        start(bus, QStringLiteral("dbus-daemon"),
            {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")}, {});
        ASSERT_TRUE(testing_support::waitFor([&] { return bus.canReadLine(); }, 5000));
        const QString address
            = QStringLiteral("DBUS_SESSION_BUS_ADDRESS=") + QString::fromUtf8(bus.readLine().trimmed());
        QProcess portal;
        // The portal program runs in the case's mode on that bus and must print "ready" before the
        // tool is run against it.
        start(portal, QStringLiteral(PORTAL_STAND_IN), {QString::fromLatin1(c.mode)}, {address});
        ASSERT_TRUE(testing_support::waitFor([&] { return portal.canReadLine(); }, 5000))
            << portal.readAllStandardError().toStdString();
        ASSERT_EQ(portal.readLine().trimmed(), "ready");

        const QString file = out(QStringLiteral("%1.png").arg(QString::fromLatin1(c.mode)));
        const Finished full = run(snipsyPath(), {QStringLiteral("--full"), file}, {address});
        EXPECT_EQ(full.status, 1);
        EXPECT_TRUE(QString::fromUtf8(full.err).contains(QString::fromUtf8(c.said)))
            << full.err.toStdString();
        EXPECT_FALSE(QFile::exists(file));
        // The portal is stopped before the bus it uses.
        for (QProcess *process : {&portal, &bus})
            stop(*process);
    }
}

TEST_F(WaylandSessionTest, CopyAndCloseLeavesThePictureOnTheClipboardAfterTheToolEnded)
{
    const QImage screen = reference();
    ASSERT_NO_FATAL_FAILURE(selectAndDoubleClick({}));
    ASSERT_TRUE(hasEnded(snipsy)) << "the tool did not close";
    // The tool has ended with status 0, yet pasted() must still return the copied area.
    EXPECT_EQ(snipsy.exitCode(), 0) << snipsy.readAllStandardError().toStdString();
    EXPECT_EQ(pasted(), screen.copy(kCopied));
}

TEST_F(WaylandSessionTest, WithoutTheClipboardHelperTheCopyLastsWhileTheToolRunsAndSaysSo)
{
    const QImage screen = reference();
    // No wl-copy to be found.
    ASSERT_NO_FATAL_FAILURE(selectAndDoubleClick({QStringLiteral("PATH=") + folder.path()}));
    // Without the helper, the tool names wl-copy on its error output within 10 seconds. It keeps
    // running so the copy stays available.
    ASSERT_TRUE(
        testing_support::waitFor([&] { return snipsyErrors().contains(QStringLiteral("wl-copy")); }, 10000))
        << snipsyErrors().toStdString();
    EXPECT_EQ(snipsy.state(), QProcess::Running);
    EXPECT_EQ(pasted(), screen.copy(kCopied));
}

TEST_F(WaylandSessionTest, TheSkinnedProgramsOpenTheirWindowsOnTheWaylandPlugin)
{
    struct Program {
        const char *path; // in the install layout
        const char *caption;
    };
    for (const Program &p : {Program {"Resizo/Resizo", "Resizo工具V2.0"},
             Program {"Webloom/Webloom", "Webloom-网站创建向导2.0"}}) {
        SCOPED_TRACE(p.path);
        QProcess program;
        program.setProcessChannelMode(QProcess::MergedChannels);
        // Paths are relative to distDir. QTWEBENGINE_DISABLE_SANDBOX=1 turns off the WebEngine
        // sandbox, and merged channels let readAll() show all output on failure.
        start(program, testing_support::distDir() + QLatin1Char('/') + QString::fromUtf8(p.path), {},
            {QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX=1")});
        ASSERT_TRUE(program.waitForStarted());
        EXPECT_TRUE(waitForWindow(QString::fromUtf8(p.caption))) << program.readAll().toStdString();
        // Still running after its window appeared, so it did not fail during startup.
        EXPECT_EQ(program.state(), QProcess::Running) << program.readAll().toStdString();
        stop(program);
    }
}
