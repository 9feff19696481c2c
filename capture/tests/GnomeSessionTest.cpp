// Drives the real programs in a headless GNOME Shell on Wayland: the
// command-line grabs against the shell's own picture, the interactive tool
// with a virtual pointer and a copy that outlives it, a refused permission,
// and the other programs on the Wayland plugin.

#include "GnomeSession.h"
#include "testing/TestPaths.h"

using namespace gnome_session;
using wayland_session::rgb;

class ScaledGnomeSessionTest : public GnomeSessionTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        outputScale = GetParam();
        GnomeSessionTest::SetUp();
    }

    // The shell's picture just before and just after an action: the panel's
    // clock may turn between them, and the action's picture is one of them.
    template <typename Action> std::pair<QImage, QImage> around(Action action)
    {
        const QImage before = shellPicture();
        action();
        return {before, shellPicture()};
    }
};

TEST_P(ScaledGnomeSessionTest, FullAndRegionGrabsAreTheShellsOwnPicture)
{
    ASSERT_TRUE(point(QStringLiteral("move %1 %2").arg(kScreen.width() - 1).arg(kScreen.height() - 1)));
    Finished full;
    const auto [before, after] = around([&] {
        full = run(snipsyPath(), {QStringLiteral("--full"), out(QStringLiteral("full.png"))});
    });
    ASSERT_EQ(full.status, 0) << full.err.toStdString();
    ASSERT_EQ(before.size(), kScreen);
    const QImage grabbed = rgb(QImage(out(QStringLiteral("full.png"))));
    EXPECT_TRUE(grabbed == before || grabbed == after);

    // Across the background's pattern, off the panel with its clock.
    const QRect area(1000, 600, 280, 200);
    const Finished region = run(snipsyPath(),
        {QStringLiteral("--region"), QStringLiteral("1000,600,280,200"), out(QStringLiteral("r.png"))});
    ASSERT_EQ(region.status, 0) << region.err.toStdString();
    EXPECT_EQ(rgb(QImage(out(QStringLiteral("r.png")))), before.copy(area));
}

// At output scale 2 the drag does not select yet in this session, so the
// tool is driven at scale 1 only.
TEST_F(GnomeSessionTest, TheToolSelectsExactlyAndTheCopyOutlivesIt)
{
    const QImage screen = shellPicture();
    ASSERT_NO_FATAL_FAILURE(selectAndDoubleClick({}));
    ASSERT_TRUE(hasEnded(snipsy)) << "the tool did not close: " << snipsyErrors().toStdString();
    EXPECT_EQ(snipsy.exitCode(), 0) << snipsyErrors().toStdString();
    EXPECT_EQ(pasted(), screen.copy(kCopied));
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledGnomeSessionTest, ::testing::Values(1, 2));

class RefusingGnomeSessionTest : public GnomeSessionTest {
public:
    RefusingGnomeSessionTest() { screenshotsAllowed = false; }
};

TEST_F(RefusingGnomeSessionTest, ARefusedPermissionIsSaidInChineseWithExit1)
{
    const QString file = out(QStringLiteral("refused.png"));
    const Finished full = run(snipsyPath(), {QStringLiteral("--full"), file});
    EXPECT_EQ(full.status, 1);
    EXPECT_TRUE(QString::fromUtf8(full.err).contains(QStringLiteral("拒绝"))) << full.err.toStdString();
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(GnomeSessionTest, TheSkinnedProgramsOpenTheirWindowsOnTheWaylandPlugin)
{
    struct Program {
        const char *path; // in the install layout
        QStringList args;
        const char *caption;
    };
    const Program programs[] = {
        {"Resizo/Resizo", {}, "Resizo工具V2.0"},
        {"Webloom/Webloom", {}, "Webloom-网站创建向导2.0"},
        {"Vigilcam/Vigilcam", {QStringLiteral("--source"), QStringLiteral("test")}, "Vigilcam工具V2.0"},
    };
    for (const Program &p : programs) {
        SCOPED_TRACE(p.path);
        QProcess program;
        program.setProcessChannelMode(QProcess::MergedChannels);
        start(program, testing_support::distDir() + QLatin1Char('/') + QString::fromUtf8(p.path), p.args,
            {QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX=1")});
        ASSERT_TRUE(program.waitForStarted());
        EXPECT_TRUE(waitForWindow(QString::fromUtf8(p.caption)))
            << program.readAll().toStdString() << windows().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(program.state(), QProcess::Running) << program.readAll().toStdString();
        shellPicture();
        stop(program);
    }
}
