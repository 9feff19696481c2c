// Drives the real programs in a headless GNOME Shell on Wayland: the
// command-line grabs against the shell's own picture, the interactive tool
// with a virtual pointer and a copy that outlives it, a refused permission,
// the other programs on the Wayland plugin, and the launcher on XWayland.

#include "GnomeSession.h"
#include "common/Units.h"
#include "launcher/core/FormLayout.h"
#include "launcher/core/Parking.h"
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

// The shell's pictures leave the pointer out, so it may rest where the drag
// starts while the tool opens, as a user's may after the hotkey.
TEST_P(ScaledGnomeSessionTest, TheToolSelectsExactlyAndTheCopyOutlivesIt)
{
    const QImage screen = shellPicture();
    ASSERT_EQ(screen.size(), kScreen);
    ASSERT_NO_FATAL_FAILURE(selectAndDoubleClick({}, true));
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

// The launcher runs on XWayland where there is one so that it can place
// itself, and the shell lets an X11 window do so, also mostly off the
// screen: the right-edge caption parks it with a margin showing.
TEST_F(GnomeSessionTest, TheLauncherRunsOnXWaylandAndParksAtTheRightEdge)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is not installed";
    // Where the X server has the panel (empty while it has none).
    const auto panel = [&] {
        const Finished found = run(QStringLiteral("xdotool"),
            {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                QStringLiteral("^Toolden$")});
        const QByteArray id = found.out.split('\n').value(0).trimmed();
        if (id.isEmpty())
            return QRect();
        const Finished geometry = run(QStringLiteral("xdotool"),
            {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), QString::fromLatin1(id)});
        QMap<QByteArray, int> values;
        for (const QByteArray &line : geometry.out.split('\n')) {
            const QList<QByteArray> pair = line.split('=');
            if (pair.size() == 2)
                values.insert(pair[0], pair[1].toInt());
        }
        return QRect(values.value("X"), values.value("Y"), values.value("WIDTH"), values.value("HEIGHT"));
    };

    const QImage desktop = shellPicture();
    QProcess launcher;
    launcher.setProcessChannelMode(QProcess::MergedChannels);
    start(launcher, testing_support::distDir() + QStringLiteral("/Toolden"), {},
        {QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX=1")});
    ASSERT_TRUE(launcher.waitForStarted());
    QRect placed;
    ASSERT_TRUE(testing_support::waitFor(
        [&] {
            QTest::qWait(200);
            placed = panel();
            return placed.isValid();
        },
        20000))
        << "no panel on XWayland: " << launcher.readAll().toStdString();
    // Mapped is not yet drawn and taking clicks.
    QTest::qWait(1000);
    // The outline: the desktop shows at the panel's rounded corner, the
    // panel in its middle.
    const QImage shown = shellPicture();
    EXPECT_EQ(shown.pixel(placed.topLeft()), desktop.pixel(placed.topLeft()));
    EXPECT_NE(shown.pixel(placed.center()), desktop.pixel(placed.center()));
    // The caption lies over the button that parks with a smaller margin;
    // either is a park at the edge.
    const QList<int> parked
        = {launcher::parking::parkedLeft(kScreen.width(), launcher::parking::kRightMarginUnits),
            launcher::parking::parkedLeft(kScreen.width(), launcher::parking::kCancelMarginUnits)};
    ASSERT_FALSE(parked.contains(placed.x())) << "parked already";

    const QPoint caption = placed.topLeft()
        + QPoint(common::pixelsFromUnits(launcher::form::kCancelCaption.x()),
            common::pixelsFromUnits(launcher::form::kCancelCaption.y()))
        + QPoint(10, 6);
    const auto parksOnClick = [&] {
        for (const QString &step : {QStringLiteral("move %1 %2").arg(caption.x()).arg(caption.y()),
                 QStringLiteral("press"), QStringLiteral("release")}) {
            if (!point(step))
                return false;
        }
        return testing_support::waitFor(
            [&] {
                QTest::qWait(200);
                placed = panel();
                return parked.contains(placed.x());
            },
            5000);
    };
    // A busy machine may still be drawing the panel when the first click comes.
    // A second window of the launcher's would be a message over the panel.
    const bool parkedAtTheEdge = parksOnClick() || parksOnClick();
    EXPECT_TRUE(parkedAtTheEdge) << "the panel stayed at " << placed.x() << "," << placed.y()
                                 << "; the launcher's windows:\n"
                                 << run(QStringLiteral("xdotool"),
                                        {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                            QStringLiteral("--name"), QStringLiteral("^Toolden$"),
                                            QStringLiteral("getwindowgeometry"), QStringLiteral("%@")})
                                        .out.toStdString()
                                 << launcher.readAll().toStdString();
    stop(launcher);
}
