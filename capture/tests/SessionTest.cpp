/*
 * Unit tests that drive a CaptureSession over a 1920x1080 screen through presses, moves, releases,
 * toolbar buttons and handle calls, then check its selection, visibility flags, labels, pointer
 * shape and history. Each fixture test starts the session on a solid picture; the drag and click
 * helpers hand back the release's result, which the tests read as true when that release closes
 * the tool. Strokes follow the order press, commit, release, and a press returns true only when a
 * stroke begins. A parameterised suite checks the pointer shown over each of the eight handles.
 */
#include "capture/core/CaptureSession.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace capture;

namespace {

class SessionTest : public ::testing::Test {
protected:
    // Every fixture test begins with a started session over a picture of the same size the session
    // field is built with.
    void SetUp() override
    {
        QImage screen(1920, 1080, QImage::Format_RGB32);
        screen.fill(Qt::darkCyan);
        session.start(screen);
    }

    // Press, drag and release with the left button.
    bool drag(QPointF from, QPointF to, Qt::MouseButton button = Qt::LeftButton)
    {
        // The midpoint move gives the session a drag in two steps before the release decides the
        // result.
        session.press(button, from);
        session.move(button, (from + to) / 2);
        session.move(button, to);
        return session.release(button);
    }
    // No move between press and release, so the session sees a click rather than a drag.
    bool click(QPointF at, Qt::MouseButton button)
    {
        session.press(button, at);
        return session.release(button);
    }

    CaptureSession session {QSizeF(1920, 1080)};
};

} // namespace

TEST_F(SessionTest, ClickWithoutDragGivesAnEmptySelectionWithTheToolbarAtThePoint)
{
    EXPECT_FALSE(click({600, 300}, Qt::LeftButton));
    EXPECT_TRUE(session.moveMode());
    EXPECT_EQ(session.selection(), (Selection {600, 300, 0, 0}));
    EXPECT_TRUE(session.toolbarVisible());
    // The toolbar's left is the selection's right edge minus 241 and its top is the bottom edge
    // plus 4: 600-241=359 and 300+4=304.
    EXPECT_EQ(session.toolbarRect().topLeft(), QPointF(359, 304));
}

TEST_F(SessionTest, DraggingShowsTheSizeAndPlacesTheLabels)
{
    EXPECT_FALSE(drag({300, 150}, {100.5f, 50}));
    // A drag up and to the left is normalised: from (300,150) to (100.5,50) gives x 100.5, y 50,
    // width 199.5 and height 100.
    EXPECT_EQ(session.selection(), (Selection {100.5f, 50, 199.5f, 100}));
    EXPECT_EQ(session.sizeText(), QStringLiteral("199.5x100"));
    // The size label sits 2 pixels in from the top-left corner (100.5+2, 50+2), and the colour
    // label sits 19 pixels below it.
    EXPECT_EQ(session.sizeLabelPos(), QPointF(102.5, 52));
    EXPECT_EQ(session.colourLabelPos(), QPointF(102.5, 71));
    EXPECT_TRUE(session.frameVisible() && session.handlesVisible() && session.labelsVisible());
}

TEST_F(SessionTest, RightClickAtStartCloses)
{
    // With nothing selected, a right click's release closes at once.
    EXPECT_TRUE(click({10, 10}, Qt::RightButton));
}

TEST_F(SessionTest, RightClickOnASelectionDiscardsItAndASecondOneCloses)
{
    drag({100, 100}, {300, 200});
    // The first right click only discards the selection and also clears the flag that lets a right
    // release close; the second click then closes.
    EXPECT_FALSE(click({150, 150}, Qt::RightButton));
    EXPECT_FALSE(session.moveMode());
    EXPECT_FALSE(session.frameVisible());
    EXPECT_FALSE(session.rightReleaseCloses());
    EXPECT_TRUE(click({150, 150}, Qt::RightButton));
}

TEST_F(SessionTest, AStrokeWithAnotherButtonClosesUnlessASelectionWasDiscardedBefore)
{
    QImage drawn(1920, 1080, QImage::Format_RGB32);
    drawn.fill(Qt::red);
    drag({100, 100}, {300, 200});
    session.toolbarButton(ToolbarButton::Rectangle);
    // Here a right button draws, and after its commit the history holds two snapshots.
    ASSERT_TRUE(session.press(Qt::RightButton, {150, 150}));
    session.commit(drawn);
    // The drawing is kept, then the release closes: KeepOpen is still 0.
    EXPECT_EQ(session.history().position(), 2);
    EXPECT_TRUE(session.release(Qt::RightButton));

    CaptureSession again(QSizeF(1920, 1080));
    again.start(drawn);
    again.press(Qt::LeftButton, {100, 100});
    again.move(Qt::LeftButton, {300, 200});
    again.release(Qt::LeftButton);
    // Left-pressing outside the selection discards it, so the middle-button stroke below keeps the
    // tool open.
    again.press(Qt::LeftButton, {900, 900}); // outside: discarded, KeepOpen 1
    again.release(Qt::LeftButton);
    again.press(Qt::LeftButton, {100, 100});
    again.move(Qt::LeftButton, {300, 200});
    again.release(Qt::LeftButton);
    again.toolbarButton(ToolbarButton::Ellipse);
    ASSERT_TRUE(again.press(Qt::MiddleButton, {150, 150}));
    again.commit(drawn);
    EXPECT_FALSE(again.release(Qt::MiddleButton));
    EXPECT_TRUE(again.toolbarVisible());
}

TEST_F(SessionTest, LeftPressOutsideDiscardsAndStartsOver)
{
    drag({100, 100}, {300, 200});
    // The press at (500,500) lies outside the first selection, so it is discarded and a new
    // 100x200 selection is dragged.
    EXPECT_FALSE(drag({500, 500}, {600, 700}));
    EXPECT_EQ(session.selection(), (Selection {500, 500, 100, 200}));
    // The right release after a left-discard does not close: KeepOpen is 1.
    session.press(Qt::LeftButton, {900, 900});
    EXPECT_FALSE(session.release(Qt::RightButton));
}

TEST_F(SessionTest, MovingKeepsTheSizeAndDoubleClickInsideCopies)
{
    drag({100, 100}, {300, 200});
    session.press(Qt::LeftButton, {150, 150});
    session.move(Qt::LeftButton, {-500, 160});
    session.release(Qt::LeftButton);
    // The press-to-move delta is (-650,+10): x 100-650 clamps to 0, y becomes 110, and the size is
    // kept.
    EXPECT_EQ(session.selection(), (Selection {0, 110, 200, 100}));
    // The double-click tests the press of its first click, taken on the old place.
    session.press(Qt::LeftButton, {50, 150});
    session.release(Qt::LeftButton);
    ASSERT_TRUE(session.doubleClick());
    EXPECT_EQ(*session.doubleClick(), QRect(0, 110, 200, 100));
}

TEST_F(SessionTest, DoubleClickWithoutAnyPressInsideDoesNothing)
{
    click({100, 100}, Qt::LeftButton);
    // A plain click leaves a zero-sized selection, so no rectangle is returned.
    EXPECT_FALSE(session.doubleClick());
}

TEST_F(SessionTest, HandlesResizeOnlyBeforeAnAnnotation)
{
    drag({100, 100}, {300, 200});
    // Handle 6 is the bottom-right corner, hit here at (298,198), just inside the 300,200 corner.
    ASSERT_EQ(session.handleAt({298, 198}), 6);
    session.handlePress(6);
    session.handleMove(6, {400, 250});
    session.handleRelease();
    // The top-left stays at 100,100 and the corner follows the mouse: 400-100=300 by 250-100=150.
    EXPECT_EQ(session.selection(), (Selection {100, 100, 300, 150}));
    EXPECT_EQ(session.sizeText(), QStringLiteral("300x150"));

    session.toolbarButton(ToolbarButton::Rectangle);
    session.press(Qt::LeftButton, {150, 150});
    QImage drawn(1920, 1080, QImage::Format_RGB32);
    drawn.fill(Qt::red);
    session.commit(drawn);
    session.release(Qt::LeftButton);
    session.handlePress(6);
    session.handleMove(6, {500, 500});
    // Once a drawing is committed, a handle drag no longer changes the selection.
    EXPECT_EQ(session.selection(), (Selection {100, 100, 300, 150}));
    EXPECT_EQ(session.history().position(), 2);

    // Back at the first snapshot the handles work again and cut the history.
    EXPECT_EQ(session.toolbarButton(ToolbarButton::Undo), Command::ShowPicture);
    session.handlePress(6);
    // A handle press turns the chosen tool off.
    EXPECT_FALSE(session.toolActive());
    session.handleMove(6, {500, 500});
    EXPECT_EQ(session.selection(), (Selection {100, 100, 400, 400}));
    // Resizing on the first snapshot drops the later one, so Redo has nothing left to do.
    EXPECT_EQ(session.history().lastIndex(), 1);
    EXPECT_EQ(session.toolbarButton(ToolbarButton::Redo), Command::None);
}

TEST_F(SessionTest, ToolButtonsToggleThePanelAndLayItOut)
{
    // The selection's bottom is 1040, so the toolbar lies below it at 1044.
    drag({100, 100}, {800, 1040});
    session.toolbarButton(ToolbarButton::Text);
    EXPECT_TRUE(session.panelVisible());
    EXPECT_TRUE(session.toolActive());
    EXPECT_EQ(session.tool(), Tool::Text);
    EXPECT_DOUBLE_EQ(session.panelRect().width(), common::pixelsFromUnitsExact(3620));
    // Toolbar below the selection at 1044; the panel has no room below it.
    EXPECT_EQ(session.panelRect().top(), 1044 - 37 - 3);
    session.toolbarButton(ToolbarButton::Arrow); // stays open, narrower
    EXPECT_TRUE(session.panelVisible());
    // With the Arrow tool the panel is 75 pixels narrower than with Text.
    EXPECT_DOUBLE_EQ(session.panelRect().width(), common::pixelsFromUnitsExact(3620) - 75);
    // A second press of the current tool's button hides the panel, while the tool stays chosen.
    session.toolbarButton(ToolbarButton::Arrow);
    EXPECT_FALSE(session.panelVisible());
    EXPECT_EQ(session.tool(), Tool::Arrow);
    session.toolbarButton(ToolbarButton::Arrow);
    EXPECT_TRUE(session.panelVisible());
}

TEST_F(SessionTest, StrokesStartOnlyStrictlyInsideAndEndClamped)
{
    drag({100, 100}, {300, 200});
    session.toolbarButton(ToolbarButton::Ellipse);
    // A press on the left edge at x 100 starts no stroke; x 101 does.
    EXPECT_FALSE(session.press(Qt::LeftButton, {100, 150}));
    EXPECT_TRUE(session.press(Qt::RightButton, {101, 150}));
    // The end point is clamped into the selection: x 900 becomes 299, and y 0 becomes the top
    // edge, 100.
    EXPECT_EQ(session.strokeEnd({900, 0}), QPointF(299, 100));
    // The selection does not follow the mouse while a tool is chosen.
    session.move(Qt::LeftButton, {500, 500});
    EXPECT_EQ(session.selection(), (Selection {100, 100, 200, 100}));
}

TEST_F(SessionTest, UndoOnTheCleanCaptureGivesTheSelectionUp)
{
    drag({100, 100}, {300, 200});
    session.toolbarButton(ToolbarButton::Rectangle);
    // Undo with nothing drawn returns no command and drops the selection altogether.
    EXPECT_EQ(session.toolbarButton(ToolbarButton::Undo), Command::None);
    EXPECT_FALSE(session.moveMode());
    EXPECT_FALSE(session.toolActive());
    EXPECT_FALSE(session.frameVisible() || session.toolbarVisible() || session.panelVisible());
    EXPECT_EQ(session.selection().width, 0);
}

TEST(SplitColour, ReadsTheInvalidColourAsMinusOne)
{
    CaptureSession session(QSizeF(10, 10));
    session.setPixelUnderPointer(-1);
    // The lowest byte reads as red, the next as green and the third as blue; -1 shows red as -1
    // with green and blue at 0.
    EXPECT_EQ(session.colourText(), QStringLiteral("RGB(-1,0,0)"));
    session.setPixelUnderPointer(0x00EC7A00);
    EXPECT_EQ(session.colourText(), QStringLiteral("RGB(0,122,236)"));
}

// Each parameter pairs a handle index with the pointer expected over it.
class HandlePointerTest : public ::testing::TestWithParam<std::pair<int, Pointer>> { };

TEST_P(HandlePointerTest, EachHandleShowsItsResizePointer)
{
    CaptureSession session(QSizeF(1920, 1080));
    session.press(Qt::LeftButton, {100, 100});
    session.move(Qt::LeftButton, {300, 200});
    session.release(Qt::LeftButton);
    const auto [handle, pointer] = GetParam();
    // The move has no handle press before it, so it only hovers over the handle.
    session.handleMove(handle, session.handles()[size_t(handle)]);
    EXPECT_EQ(session.pointer(), pointer) << "handle " << handle;
    // Not pressed: hovering never resizes.
    EXPECT_EQ(session.selection(), (Selection {100, 100, 200, 100}));
}

// Opposite corners share a diagonal shape (0 and 6, 2 and 4), and opposite edge middles share a
// straight one (1 and 5, 3 and 7).
INSTANTIATE_TEST_SUITE_P(Table, HandlePointerTest,
    ::testing::Values(std::pair {0, Pointer::SizeFDiag}, std::pair {1, Pointer::SizeVer},
        std::pair {2, Pointer::SizeBDiag}, std::pair {3, Pointer::SizeHor}, std::pair {4, Pointer::SizeBDiag},
        std::pair {5, Pointer::SizeVer}, std::pair {6, Pointer::SizeFDiag}, std::pair {7, Pointer::SizeHor}));

TEST_F(SessionTest, PointerIsTheMoveCrossStrictlyInsideOnlyAndTheArrowAfterADiscard)
{
    drag({100, 100}, {300, 200});
    session.move(Qt::NoButton, {200, 150});
    EXPECT_EQ(session.pointer(), Pointer::Move);
    session.move(Qt::NoButton, {100, 150}); // on the left edge
    EXPECT_EQ(session.pointer(), Pointer::Cross);
    session.press(Qt::LeftButton, {200, 150});
    // During a press inside the selection the pointer shows the cross, not the move shape.
    EXPECT_EQ(session.pointer(), Pointer::Cross);
    session.release(Qt::LeftButton);
    session.press(Qt::LeftButton, {900, 900});
    EXPECT_EQ(session.pointer(), Pointer::Default);
}

TEST_F(SessionTest, ArrowKeysNudgeAFinishedSelectionOnly)
{
    // Nudging needs a finished selection and returns whether it moved one.
    EXPECT_FALSE(session.nudgeSelection({1, 0})); // nothing selected yet
    drag({100, 100}, {300, 200});
    const std::pair<QPointF, Selection> steps[] = {{{1, 0}, {101, 100, 200, 100}},
        {{0, -10}, {101, 90, 200, 100}}, {{-500, 0}, {0, 90, 200, 100}}, {{0, 5000}, {0, 980, 200, 100}}};
    for (const auto &[delta, expected] : steps) {
        EXPECT_TRUE(session.nudgeSelection(delta));
        EXPECT_EQ(session.selection(), expected) << delta.x() << "," << delta.y();
    }
    // The toolbar follows; with no room below it sits inside.
    EXPECT_EQ(session.toolbarRect().topLeft(), QPointF(0, 1050));
    session.toolbarButton(ToolbarButton::Rectangle);
    // With a drawing tool chosen, nudging is refused.
    EXPECT_FALSE(session.nudgeSelection({1, 0}));
}
