// Starts each program of the install layout on the X server and checks that
// its main window appears with its caption and size.
#include <QDir>
#include <QProcess>

#include "testing/TestPaths.h"

#include <gtest/gtest.h>

#include "testing/X11Programs.h"

using testing_support::distDir;

namespace {

// One program to start: name becomes the test's suffix, caption is the exact window title searched
// for, and width and height are the expected X geometry.
struct ProgramCase {
    const char *name;
    const char *path; // relative to the install layout
    const char *caption;
    int width; // 0: not checked
    int height;
};

class ProgramStarts : public ::testing::TestWithParam<ProgramCase> { };

TEST_P(ProgramStarts, ShowsItsCaptionAndSize)
{
    const ProgramCase &c = GetParam();
    const QString program = QDir(distDir()).filePath(QString::fromUtf8(c.path));
    ASSERT_TRUE(QFileInfo::exists(program)) << program.toStdString();

    QProcess process;
    // The program runs from its own directory, so relative paths it opens resolve against its
    // place in the install layout.
    process.setWorkingDirectory(QFileInfo(program).absolutePath());
    process.start(program, {});
    ASSERT_TRUE(process.waitForStarted(5000));

    // Waits up to 15 seconds for a visible window whose title matches the caption exactly; the
    // first id found is used for the geometry check.
    const QString id = testing_support::waitForWindowTitled(QString::fromUtf8(c.caption), 15000);
    EXPECT_FALSE(id.isEmpty()) << "no window titled " << c.caption;
    if (!id.isEmpty() && c.width > 0) {
        const QString geometry = QString::fromUtf8(testing_support::runProgram(
            QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), id}));
        // xdotool reports the size as WIDTHxHEIGHT after "Geometry:", so the expected pair is
        // matched as text.
        EXPECT_TRUE(geometry.contains(QStringLiteral("Geometry: %1x%2").arg(c.width).arg(c.height)))
            << geometry.toStdString();
    }
    // A program still running after its window appeared did not exit or crash at start; it is
    // killed afterwards either way.
    EXPECT_EQ(process.state(), QProcess::Running) << "the program ended on its own";
    process.kill();
    process.waitForFinished(5000);
}

INSTANTIATE_TEST_SUITE_P(Suite, ProgramStarts,
    ::testing::Values(ProgramCase {"Toolden", "Toolden", "Toolden", 450, 321},
        ProgramCase {"Vigilcam", "Vigilcam/Vigilcam", "Vigilcam工具V2.0", 551, 414},
        ProgramCase {"Camvigil", "Camvigil/Camvigil", "Camvigil2.0", 551, 397},
        ProgramCase {"Resizo", "Resizo/Resizo", "Resizo工具V2.0", 846, 470},
        ProgramCase {"Webloom", "Webloom/Webloom", "Webloom-网站创建向导2.0", 494, 359},
        ProgramCase {"Snipsy", "ruzidar/Snipsy", "Snipsy2.0", 0, 0}),
    [](const auto &info) { return std::string(info.param.name); });

// Without a display to reach, every program says so in one line and exits
// with status 1, instead of Qt's abort with advice to reinstall.
TEST(ProgramsWithoutDisplay, SayWhyAndExit)
{
    const char *programs[] = {"Toolden", "Vigilcam/Vigilcam", "Camvigil/Camvigil", "Resizo/Resizo",
        "Webloom/Webloom", "ruzidar/Snipsy"};
    const QString noSuchDisplay = QStringLiteral(":987");
    for (const char *path : programs) {
        // Each program runs twice: once with no DISPLAY at all and once with DISPLAY naming a
        // display the test expects to be unreachable.
        for (const QString &display : {QString(), noSuchDisplay}) {
            SCOPED_TRACE(std::string(path) + " DISPLAY=" + display.toStdString());
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // Wayland and platform overrides are removed too, so DISPLAY is the only route to a
            // display left.
            for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
                env.remove(QLatin1String(name));
            if (!display.isEmpty())
                env.insert(QStringLiteral("DISPLAY"), display);
            QProcess process;
            process.setProcessEnvironment(env);
            process.start(QDir(distDir()).filePath(QString::fromUtf8(path)), {});
            // Thirty seconds bounds a program that hangs instead of exiting.
            ASSERT_TRUE(process.waitForFinished(30000));
            EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(process.exitCode(), 1);
            const QString errors = QString::fromUtf8(process.readAllStandardError());
            // The expected message text must appear on standard error.
            EXPECT_TRUE(errors.contains(QStringLiteral("无法连接到显示"))) << errors.toStdString();
        }
    }
}

} // namespace
