/*
 * Tests the capture core's logic that needs no display: pixelation of an image area, command-line
 * parsing into a request or a message, region checks against a screen size, saving the last
 * selection under XDG_STATE_HOME, one-pixel keyboard resizes, and a CaptureSession driven by
 * press, move, release and commit. Each parameterised suite gives every case a name, used both
 * when printing a failing parameter and as the test's own name. ToolSessionTest begins every test
 * with a 200x150 selection dragged from 50,50 to 250,200 on a 400x300 picture, so tool and resize
 * checks act on a finished selection.
 */
#include "capture/core/CaptureSession.h"
#include "capture/core/CommandLine.h"
#include "capture/core/LastRegion.h"
#include "capture/core/Pixelate.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <random>

using namespace capture;

namespace {

// Colours from a fixed random sequence: unlike a gradient, no block's
// average is one of its own pixels.
QImage distinctColours(QSize size)
{
    // The fixed seed gives the same picture in every run, so a failure can be repeated.
    std::mt19937 random(20261213);
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, random() & 0xffffff);
    return image;
}

// The area may reach past the picture; the test clips it before judging any pixel.
struct PixelateCase {
    const char *name;
    QRect area;
    // The blocks across and down that the area must turn into.
    int across;
    int down;
};

// GoogleTest calls this to print a failing parameter, so the case appears by its name rather than
// as raw bytes.
void PrintTo(const PixelateCase &c, std::ostream *out)
{
    *out << c.name;
}

class PixelateTest : public ::testing::TestWithParam<PixelateCase> { };

} // namespace

// Inside the area only block averages remain: no pixel keeps its own value,
// every block is at least 8x8 (or the whole area where it is smaller) and
// holds the mean of the pixels it covers; outside nothing changes.
TEST_P(PixelateTest, LeavesOnlyBlockAveragesOfAtLeastEightPixels)
{
    const PixelateCase &c = GetParam();
    const QImage before = distinctColours({200, 120});
    QImage after = before;
    pixelate(after, c.area);
    // Only the part of the area inside the 200x120 picture is pixelated. For example,
    // cut_to_the_picture's 180,100,50,50 leaves 20x20.
    const QRect area = c.area.intersected(before.rect());

    // Pixels are grouped by output colour, so the number of keys counts blocks. Two blocks that
    // averaged to the same colour would merge here and fail the count check.
    std::map<QRgb, std::vector<QPoint>> blocks;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (!area.contains(x, y)) {
                // ASSERT ends the test at the first changed pixel outside the area, rather than
                // reporting thousands of them.
                ASSERT_EQ(after.pixel(x, y), before.pixel(x, y)) << x << "," << y;
                continue;
            }
            EXPECT_NE(after.pixel(x, y), before.pixel(x, y)) << x << "," << y;
            blocks[after.pixel(x, y)].push_back(QPoint(x, y));
        }
    }
    EXPECT_EQ(int(blocks.size()), c.across * c.down);
    for (const auto &[colour, points] : blocks) {
        QRect extent;
        long sums[3] = {0, 0, 0};
        for (const QPoint &p : points) {
            // extent becomes the bounding box of the colour's pixels. The count equals its area
            // only for a gap-free rectangle: an L of 3 pixels has a 2x2 box of 4.
            extent |= QRect(p, QSize(1, 1));
            sums[0] += qRed(before.pixel(p));
            sums[1] += qGreen(before.pixel(p));
            sums[2] += qBlue(before.pixel(p));
        }
        // One solid rectangle per colour.
        EXPECT_EQ(long(points.size()), long(extent.width()) * extent.height());
        // The min lets smaller_than_a_block pass as a single 5x3 block.
        EXPECT_GE(extent.width(), std::min(kPixelBlock, area.width()));
        EXPECT_GE(extent.height(), std::min(kPixelBlock, area.height()));
        const long n = long(points.size());
        // The mean is rounded to nearest. Sum 5 over n 2 gives (5+1)/2 = 3, not 2.
        EXPECT_EQ(qRed(colour), (sums[0] + n / 2) / n);
        EXPECT_EQ(qGreen(colour), (sums[1] + n / 2) / n);
        EXPECT_EQ(qBlue(colour), (sums[2] + n / 2) / n);
    }
}

// remainder_shared_out's 21x13 must become 2 blocks across and 1 down: the 5 leftover columns join
// full blocks instead of forming one narrower than 8. The 13 rows stay one block. The clipped
// 20x20 likewise splits into 2x2.
INSTANTIATE_TEST_SUITE_P(Areas, PixelateTest,
    ::testing::Values(PixelateCase {"whole_blocks", QRect(10, 10, 32, 16), 4, 2},
        PixelateCase {"remainder_shared_out", QRect(3, 7, 21, 13), 2, 1},
        PixelateCase {"smaller_than_a_block", QRect(50, 50, 5, 3), 1, 1},
        PixelateCase {"cut_to_the_picture", QRect(180, 100, 50, 50), 2, 2}),
    [](const auto &info) { return std::string(info.param.name); });

namespace {

// mode, destination and file are checked only for valid arguments; the error cases leave them
// default.
struct CommandLineCase {
    const char *name;
    QStringList args;
    // Empty when the arguments are valid.
    const char *mistake;
    GrabMode mode;
    Destination destination;
    QString file;
};

void PrintTo(const CommandLineCase &c, std::ostream *out)
{
    *out << c.name;
}

class CommandLineTest : public ::testing::TestWithParam<CommandLineCase> { };

} // namespace

TEST_P(CommandLineTest, ReadsWhatIsAskedOrSaysWhatIsWrong)
{
    const CommandLineCase &c = GetParam();
    const auto parsed = parseCommandLine(c.args);
    // A non-empty mistake means parsing must fail with a message containing that phrase.
    if (*c.mistake) {
        ASSERT_TRUE(std::holds_alternative<QString>(parsed));
        // A substring match lets the message's other wording change freely.
        EXPECT_TRUE(std::get<QString>(parsed).contains(QString::fromUtf8(c.mistake)))
            << std::get<QString>(parsed).toStdString();
        return;
    }
    // The streamed message is evaluated only when the assertion fails, which is exactly when
    // parsed holds a QString.
    ASSERT_TRUE(std::holds_alternative<CaptureRequest>(parsed)) << std::get<QString>(parsed).toStdString();
    const CaptureRequest &request = std::get<CaptureRequest>(parsed);
    EXPECT_EQ(request.mode, c.mode);
    EXPECT_EQ(request.destination, c.destination);
    EXPECT_EQ(request.file, c.file);
}

// The cases show that a file name may come before or after the options. With no arguments at all,
// the request is interactive, to a file, with an empty file name.
INSTANTIATE_TEST_SUITE_P(Arguments, CommandLineTest,
    ::testing::Values(CommandLineCase {"none", {}, "", GrabMode::Interactive, Destination::File, {}},
        CommandLineCase {"full", {"--full", "a.png"}, "", GrabMode::Full, Destination::File, "a.png"},
        CommandLineCase {"file_first", {"a.png", "--full"}, "", GrabMode::Full, Destination::File, "a.png"},
        CommandLineCase {"region_clipboard", {"--region", "1,2,3,4", "--clipboard"}, "", GrabMode::Region,
            Destination::Clipboard, {}},
        CommandLineCase {"last_region_stdout", {"--delay", "0.5", "--last-region", "--stdout"}, "",
            GrabMode::LastRegion, Destination::StandardOutput, {}},
        CommandLineCase {"interactive_stdout", {"--print-geometry", "--stdout", "--screen", "2"}, "",
            GrabMode::Interactive, Destination::StandardOutput, {}},
        CommandLineCase {"two_modes", {"--full", "--region", "1,2,3,4", "a.png"}, "只能选一个", {}, {}, {}},
        CommandLineCase {"two_destinations", {"--full", "--clipboard", "--stdout"}, "只能选一个", {}, {}, {}},
        CommandLineCase {"file_and_clipboard", {"--full", "a.png", "--clipboard"}, "用法", {}, {}, {}},
        CommandLineCase {"no_file", {"--full"}, "用法", {}, {}, {}},
        CommandLineCase {"bad_region", {"--region", "1,2,3", "a.png"}, "格式不对", {}, {}, {}},
        CommandLineCase {"negative_delay", {"--delay", "-1"}, "延时", {}, {}, {}},
        CommandLineCase {"delay_not_a_number", {"--delay", "soon", "--full", "a.png"}, "延时", {}, {}, {}},
        CommandLineCase {"delay_missing", {"--delay"}, "延时", {}, {}, {}},
        CommandLineCase {"screen_zero", {"--screen", "0"}, "屏幕编号", {}, {}, {}},
        CommandLineCase {
            "geometry_without_window", {"--full", "a.png", "--print-geometry"}, "交互", {}, {}, {}},
        CommandLineCase {"unknown", {"--fast"}, "不认识的选项", {}, {}, {}},
        CommandLineCase {"no_extension", {"--full", "a"}, "缺少扩展名", {}, {}, {}}),
    [](const auto &info) { return std::string(info.param.name); });

// 0,0,100,80 fits the 100x80 screen exactly and gives an empty string. 95,0,10,10 reaches x 105,
// past the width of 100.
TEST(RegionCheck, SaysWhetherTheRegionHasNoSizeOrLeavesTheScreen)
{
    const QSize screen(100, 80);
    EXPECT_TRUE(regionProblem(QRect(10, 10, 0, 0), "10,10,0,0", screen).contains(QStringLiteral("没有大小")));
    EXPECT_TRUE(
        regionProblem(QRect(10, 10, 5, -2), "10,10,5,-2", screen).contains(QStringLiteral("没有大小")));
    EXPECT_TRUE(
        regionProblem(QRect(-5, 0, 10, 10), "-5,0,10,10", screen).contains(QStringLiteral("不在屏幕")));
    EXPECT_TRUE(
        regionProblem(QRect(95, 0, 10, 10), "95,0,10,10", screen).contains(QStringLiteral("不在屏幕")));
    EXPECT_TRUE(regionProblem(QRect(0, 0, 100, 80), "0,0,100,80", screen).isEmpty());
}

TEST(LastRegion, KeepsTheSelectionInTheStateFolderAndReadsItBack)
{
    QTemporaryDir state;
    // Pointing the state folder at an empty temporary directory means the test neither reads nor
    // overwrites a real saved region, and the first load finds nothing.
    qputenv("XDG_STATE_HOME", state.path().toUtf8());
    EXPECT_FALSE(loadLastRegion());
    ASSERT_TRUE(saveLastRegion(QRect(12, 34, 560, 78)));
    EXPECT_EQ(lastRegionFile(), state.filePath(QStringLiteral("Snipsy/last-region")));
    EXPECT_EQ(loadLastRegion(), QRect(12, 34, 560, 78));
    // The geometry text is written as width x height + x + y.
    EXPECT_EQ(geometryText(QRect(12, 34, 560, 78)), QStringLiteral("560x78+12+34"));
    // Unset so that later tests see the ordinary environment.
    qunsetenv("XDG_STATE_HOME");
}

namespace {

// A Selection reads x, y, width, height. grow moves the edge outward, and false moves it inward.
struct ResizeCase {
    const char *name;
    Selection before;
    Qt::Edge edge;
    bool grow;
    Selection after;
};

void PrintTo(const ResizeCase &c, std::ostream *out)
{
    *out << c.name;
}

class ResizeTest : public ::testing::TestWithParam<ResizeCase> { };

} // namespace

TEST_P(ResizeTest, MovesTheEdgeTheArrowPointsToByOnePixel)
{
    const ResizeCase &c = GetParam();
    // The 200x100 bounds stop growth. right_stops_at_the_screen already ends at 180+20 = 200 and
    // bottom_stops_at_the_screen at 80+20 = 100, so both stay unchanged.
    EXPECT_EQ(resizedSelection(c.before, c.edge, c.grow ? 1 : -1, QSizeF(200, 100)), c.after);
}

INSTANTIATE_TEST_SUITE_P(Edges, ResizeTest,
    ::testing::Values(ResizeCase {"grow_left", {10, 10, 20, 20}, Qt::LeftEdge, true, {9, 10, 21, 20}},
        ResizeCase {"grow_top", {10, 10, 20, 20}, Qt::TopEdge, true, {10, 9, 20, 21}},
        ResizeCase {"grow_right", {10, 10, 20, 20}, Qt::RightEdge, true, {10, 10, 21, 20}},
        ResizeCase {"grow_bottom", {10, 10, 20, 20}, Qt::BottomEdge, true, {10, 10, 20, 21}},
        ResizeCase {"shrink_left", {10, 10, 20, 20}, Qt::LeftEdge, false, {11, 10, 19, 20}},
        ResizeCase {"shrink_bottom", {10, 10, 20, 20}, Qt::BottomEdge, false, {10, 10, 20, 19}},
        ResizeCase {"left_stops_at_the_screen", {0, 10, 20, 20}, Qt::LeftEdge, true, {0, 10, 20, 20}},
        ResizeCase {"right_stops_at_the_screen", {180, 10, 20, 20}, Qt::RightEdge, true, {180, 10, 20, 20}},
        ResizeCase {"bottom_stops_at_the_screen", {10, 80, 20, 20}, Qt::BottomEdge, true, {10, 80, 20, 20}},
        ResizeCase {"width_stops_at_zero", {10, 10, 0, 20}, Qt::RightEdge, false, {10, 10, 0, 20}},
        ResizeCase {"top_stops_at_the_bottom", {10, 10, 20, 0}, Qt::TopEdge, false, {10, 10, 20, 0}}),
    [](const auto &info) { return std::string(info.param.name); });

namespace {

class ToolSessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QImage screen(400, 300, QImage::Format_RGB32);
        screen.fill(Qt::darkCyan);
        picture = screen;
        // Each press, move and release pair is the drag a user makes; after release the selection
        // is finished.
        session.start(screen);
        session.press(Qt::LeftButton, {50, 50});
        session.move(Qt::LeftButton, {250, 200});
        session.release(Qt::LeftButton);
    }
    // One mark: a stroke inside the selection, then the commit the window
    // makes, with a picture that differs from the last.
    void mark()
    {
        ASSERT_TRUE(session.press(Qt::LeftButton, {100, 100}));
        session.release(Qt::LeftButton);
        // Mark k writes red k at column k of row 0, so every commit's picture differs from the one
        // before. Mark 0 puts black on the dark cyan fill at 0,0.
        picture.setPixel(marks % 400, 0, qRgb(marks, 0, 0));
        ++marks;
        session.commit(picture);
    }

    // The session's size matches the 400x300 picture passed to start.
    CaptureSession session {QSizeF(400, 300)};
    QImage picture;
    int marks = 0;
};

} // namespace

TEST_F(ToolSessionTest, CountersNumberOnAndFollowUndoAndRedo)
{
    session.toolbarButton(ToolbarButton::Counter);
    EXPECT_EQ(session.nextCounterNumber(), 1);
    mark();
    mark();
    EXPECT_EQ(session.nextCounterNumber(), 3);
    // Another kind of mark does not count.
    session.toolbarButton(ToolbarButton::Line);
    mark();
    EXPECT_EQ(session.nextCounterNumber(), 3);
    // The two undos remove the line and counter 2, so the next counter is 2. Redo brings counter 2
    // back, making it 3.
    session.toolbarButton(ToolbarButton::Undo);
    session.toolbarButton(ToolbarButton::Undo);
    EXPECT_EQ(session.nextCounterNumber(), 2);
    session.toolbarButton(ToolbarButton::Redo);
    EXPECT_EQ(session.nextCounterNumber(), 3);
    // A new counter after an undo replaces what redo could reach.
    session.toolbarButton(ToolbarButton::Undo);
    session.toolbarButton(ToolbarButton::Counter);
    // Counter 2 was undone and a new counter takes its number 2, so the next is 3 again.
    mark();
    EXPECT_EQ(session.nextCounterNumber(), 3);
}

TEST_F(ToolSessionTest, LineWidthChangesOnlyWithAToolAndStaysWithinOneToTwenty)
{
    // The width starts at 1 and is refused while no tool is chosen.
    EXPECT_EQ(session.lineWidth(), 1);
    EXPECT_FALSE(session.changeLineWidth(1));
    EXPECT_EQ(session.lineWidth(), 1);
    session.toolbarButton(ToolbarButton::Rectangle);
    // With Rectangle, 1-1 = 0 is refused and 1+3 gives 4. A step of 100 is clamped to 20 and still
    // reports true. Another +1 at 20 reports false, since the width cannot change.
    EXPECT_FALSE(session.changeLineWidth(-1));
    EXPECT_TRUE(session.changeLineWidth(3));
    EXPECT_EQ(session.lineWidth(), 4);
    EXPECT_TRUE(session.changeLineWidth(100));
    EXPECT_EQ(session.lineWidth(), 20);
    EXPECT_FALSE(session.changeLineWidth(1));
}

TEST_F(ToolSessionTest, KeyboardResizeWorksOnAFinishedSelectionWithoutATool)
{
    // With no tool chosen, arrows resize the finished 200x150 selection. Once Pixelate is chosen
    // the resize is refused and the selection stays as it was.
    EXPECT_TRUE(session.resizeSelection(Qt::RightEdge, true));
    EXPECT_EQ(session.selection(), (Selection {50, 50, 201, 150}));
    EXPECT_EQ(session.sizeText(), QStringLiteral("201x150"));
    EXPECT_TRUE(session.resizeSelection(Qt::TopEdge, false));
    EXPECT_EQ(session.selection(), (Selection {50, 51, 201, 149}));
    session.toolbarButton(ToolbarButton::Pixelate);
    EXPECT_FALSE(session.resizeSelection(Qt::RightEdge, true));
    EXPECT_EQ(session.selection(), (Selection {50, 51, 201, 149}));
}
