/*
 * Drives a CaptureWindow with synthetic mouse, key and wheel events to check the pixelate, pin,
 * line, highlighter and counter tools, the line width, keyboard resizing of the selection and the
 * read-out font. Every fixture test calls open, which builds the window with hooks that record
 * what would leave it (errors, published pictures, pins, taken selections) and then drags a
 * 300x200 selection at (100,100) before the test acts. Pins go to a PinBoard held by the fixture,
 * whose publish hook fills the same published list. TearDown deletes any pin windows still open.
 */
#include "capture/core/Pixelate.h"
#include "capture/ui/CaptureWindow.h"
#include "capture/ui/PinWindow.h"
#include "capture/ui/Toolbar.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <random>

using namespace capture;

namespace {

// Colours from a fixed random sequence, so every pixel differs from its
// neighbours and no block's average is one of its own pixels.
QImage randomScreen()
{
    // The fixed seed gives the same picture each run; the mask keeps only the colour bits.
    std::mt19937 random(7);
    QImage image(640, 480, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, random() & 0xffffff);
    return image;
}

QImage greyScreen()
{
    QImage image(640, 480, QImage::Format_RGB32);
    // Mid grey, so translucent red over it shows red above 0x80 and green below it, as the
    // highlighter test checks.
    image.fill(qRgb(0x80, 0x80, 0x80));
    return image;
}

class NewToolsTest : public ::testing::Test {
protected:
    void open(const QImage &screen)
    {
        this->screen = screen;
        CaptureHooks hooks;
        // Returns whatever the test puts in savedFile, which is empty until a test sets it.
        hooks.chooseFileName = [this](QWidget *) { return savedFile; };
        hooks.reportError = [this](QWidget *, const QString &message) { errors << message; };
        hooks.publish = [this](const QImage &picture) {
            published << picture;
            // Publishing always succeeds here; each picture is kept so the tests can compare it.
            return common::Outcome::success();
        };
        // A no-op, so nothing is cleared during the tests.
        hooks.clearClipboard = [] {};
        // Pins go to the fixture's board, so openCount and allClosed can be checked on it.
        hooks.pin = [this](const QImage &picture, QPoint at) { pins.pin(picture, at); };
        hooks.selectionTaken = [this](const QRect &rect) { taken << rect; };
        window = std::make_unique<CaptureWindow>(screen, hooks);
        window->show();
        // The initial selection: from (100,100) to (400,300) gives QRect(100,100,300,200), the
        // size the save and taken checks expect.
        drag({100, 100}, {400, 300});
    }
    void TearDown() override
    {
        // Pins are windows of their own: none is left for the next test.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            // qobject_cast picks out pins only; the capture window itself belongs to the
            // unique_ptr.
            if (qobject_cast<PinWindow *>(w))
                delete w;
        }
    }
    void drag(QPoint from, QPoint to)
    {
        QTest::mousePress(window.get(), Qt::LeftButton, {}, from);
        // Moving through the midpoint gives the window a move between the press and the release,
        // so the input arrives as a drag.
        QTest::mouseMove(window.get(), (from + to) / 2);
        QTest::mouseMove(window.get(), to);
        QTest::mouseRelease(window.get(), Qt::LeftButton, {}, to);
    }
    void key(int key, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(window.get(), Qt::Key(key), mods); }
    void wheel(int steps, QPoint at)
    {
        // One wheel notch is 120 in angleDelta, so wheel(4) sends four notches upward in a single
        // event.
        QWheelEvent event(at, window->mapToGlobal(at), QPoint(), QPoint(0, 120 * steps), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window.get(), &event);
    }

    QImage screen;
    QString savedFile;
    QStringList errors;
    QList<QImage> published;
    QList<QRect> taken;
    // Declared before window, so it is built first and destroyed after it, since members are
    // destroyed in reverse order.
    PinBoard pins {[this](const QImage &picture) {
        published << picture;
        return common::Outcome::success();
    }};
    std::unique_ptr<CaptureWindow> window;
};

} // namespace

// The saved file holds block averages only where the user pixelated: not one
// pixel there keeps its own colour; undo brings the original back.
TEST_F(NewToolsTest, PixelatedAreaIsSavedAsBlockAveragesOnly)
{
    open(randomScreen());
    // M picks the pixelate tool; the check stops the test early if it did not.
    key(Qt::Key_M);
    ASSERT_EQ(window->session().tool(), Tool::Pixelate);
    drag({120, 130}, {200, 190});
    // Built from two corners, QRect includes both ends, so the area is 81 by 61 pixels, matching
    // the loop below that runs up to bottom and right inclusive.
    const QRect area(QPoint(120, 130), QPoint(200, 190));
    QImage expected = screen;
    pixelate(expected, area);
    ASSERT_EQ(window->picture(), expected);

    QTemporaryDir dir;
    savedFile = dir.filePath(QStringLiteral("hidden.png"));
    key(Qt::Key_S, Qt::ControlModifier);
    // Ctrl+S saves only the selection, hence the 300x200 size and the area shifted by the
    // selection's corner (100,100).
    const QImage saved = QImage(savedFile).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(saved.size(), QSize(300, 200));
    const QRect inSaved = area.translated(-100, -100);
    for (int y = inSaved.top(); y <= inSaved.bottom(); ++y)
        for (int x = inSaved.left(); x <= inSaved.right(); ++x)
            ASSERT_NE(saved.pixel(x, y), screen.pixel(x + 100, y + 100)) << x << "," << y;
    EXPECT_EQ(saved, expected.copy(100, 100, 300, 200));
}

TEST_F(NewToolsTest, PixelateUndoesAndRedoesLikeTheOtherMarks)
{
    open(randomScreen());
    window->toolbar();
    // Clicking the toolbar button is the second way to choose the tool, besides the M key.
    const QPoint at = window->toolbar()->buttonRect(ToolbarButton::Pixelate).center();
    QTest::mouseClick(window->toolbar(), Qt::LeftButton, {}, at);
    drag({150, 150}, {250, 250});
    const QImage drawn = window->picture();
    ASSERT_NE(drawn, screen);
    // Ctrl+Z undoes the pixelation as one step and Ctrl+Y brings the same pixels back.
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->picture(), screen);
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(window->picture(), drawn);
}

// The pin outlives the capture window and shows exactly the selection's
// pixels, marks included; it closes on Escape, and the board says when the
// last one went.
TEST_F(NewToolsTest, PinStaysAfterTheSelectionClosesWithTheExactPixels)
{
    open(randomScreen());
    key(Qt::Key_L);
    // L draws a line inside the selection, so the pinned picture must carry the mark.
    drag({110, 110}, {300, 110});
    const QImage marked = window->picture().copy(100, 100, 300, 200);
    QSignalSpy closed(window.get(), &CaptureWindow::closed);
    // P pins the selection and closes the window, emitting closed once.
    key(Qt::Key_P);
    EXPECT_EQ(closed.size(), 1);
    EXPECT_FALSE(window->isVisible());
    ASSERT_EQ(pins.openCount(), 1);
    EXPECT_EQ(taken, QList<QRect>({QRect(100, 100, 300, 200)}));

    auto *pin
        = window->parent() ? nullptr : qobject_cast<PinWindow *>(QApplication::topLevelWidgets().last());
    // The last PinWindow among the top-level widgets is taken as the pin.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *candidate = qobject_cast<PinWindow *>(w))
            pin = candidate;
    ASSERT_NE(pin, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pin));
    EXPECT_TRUE(pin->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(pin->windowFlags() & Qt::FramelessWindowHint);
    // The grab must equal the marked selection pixel for pixel, so the pin shows it at its own
    // size.
    EXPECT_EQ(pin->grab().toImage().convertToFormat(QImage::Format_RGB32), marked);

    // Ctrl+C on the pin goes through the board's publish function into published.
    QTest::keyClick(pin, Qt::Key_C, Qt::ControlModifier);
    ASSERT_EQ(published.size(), 1);
    EXPECT_EQ(published.first(), marked);

    QSignalSpy allClosed(&pins, &PinBoard::allClosed);
    QTest::keyClick(pin, Qt::Key_Escape);
    // The pin's removal waits on a deferred delete; flushing it lets openCount and allClosed
    // update.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(pins.openCount(), 0);
    EXPECT_EQ(allClosed.size(), 1);
}

// Shift+P pins and keeps the capture open, so one run can pin several parts.
TEST_F(NewToolsTest, ShiftPPinsAndKeepsTheCaptureForMorePins)
{
    open(randomScreen());
    key(Qt::Key_P, Qt::ShiftModifier);
    EXPECT_TRUE(window->isVisible());
    // A click away from the selection at (500,400), then a drag from (20,20) to (60,50) that
    // selects 40x30, the second taken rectangle.
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, {500, 400});
    drag({20, 20}, {60, 50});
    key(Qt::Key_P, Qt::ShiftModifier);
    EXPECT_EQ(pins.openCount(), 2);
    EXPECT_EQ(taken, QList<QRect>({QRect(100, 100, 300, 200), QRect(20, 20, 40, 30)}));
    // Escape closes the capture but leaves both pins open.
    key(Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(pins.openCount(), 2);
}

TEST(PinBoard, SeveralPinsStayOpenUntilTheLastCloses)
{
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    // A board of its own, outside the fixture, whose publish succeeds and keeps nothing.
    PinBoard board([](const QImage &) { return common::Outcome::success(); });
    QSignalSpy allClosed(&board, &PinBoard::allClosed);
    PinWindow *first = board.pin(picture, QPoint(10, 10));
    PinWindow *second = board.pin(picture, QPoint(60, 10));
    EXPECT_EQ(board.openCount(), 2);
    // Double-click closes one.
    QTest::mouseDClick(first, Qt::LeftButton, {}, QPoint(5, 5));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(board.openCount(), 1);
    EXPECT_EQ(allClosed.size(), 0);
    // The wheel zooms the other.
    QWheelEvent zoomIn(QPointF(5, 5), second->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 240),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(second, &zoomIn);
    // Wider than the 30-pixel picture, so the zoom grew the window.
    EXPECT_GT(second->width(), 30);
    // Closing the last pin emits allClosed once, after its deferred delete.
    second->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(allClosed.size(), 1);
}

// The wheel sets the line width a drawing tool uses; one pixel at start.
TEST_F(NewToolsTest, WheelThickensTheLinesOfTheDrawingTools)
{
    open(greyScreen());
    const QRgb red = qRgb(255, 0, 0);
    key(Qt::Key_L);
    drag({120, 150}, {200, 150});
    // At the starting width of one pixel, the line covers row 150 only.
    EXPECT_EQ(window->picture().pixel(160, 150), red);
    EXPECT_NE(window->picture().pixel(160, 151), red);
    // Four steps up from width 1 give 5, so the next line covers rows 198 to 202, two either side
    // of 200, and not 203.
    wheel(4, {150, 150});
    EXPECT_EQ(window->session().lineWidth(), 5);
    drag({120, 200}, {200, 200});
    for (int dy = -2; dy <= 2; ++dy)
        EXPECT_EQ(window->picture().pixel(160, 200 + dy), red) << dy;
    EXPECT_NE(window->picture().pixel(160, 203), red);
}

// The highlighter lets the picture show through its colour; the counter puts
// down numbered discs in the current colour.
TEST_F(NewToolsTest, HighlighterIsTranslucentAndCountersAreFilledDiscs)
{
    open(greyScreen());
    key(Qt::Key_H);
    drag({120, 150}, {250, 150});
    // Over grey 0x80 the band's red lies between 0x80 and 0xff and its green between 0 and 0x80,
    // so both the picture and the colour show.
    const QRgb band = window->picture().pixel(180, 150);
    EXPECT_GT(qRed(band), 0x80);
    EXPECT_LT(qRed(band), 0xff);
    EXPECT_LT(qGreen(band), 0x80);
    EXPECT_GT(qGreen(band), 0);

    // N picks the counter; each click puts down a disc whose point 9 pixels left of the click is
    // solid red.
    key(Qt::Key_N);
    for (const QPoint at : {QPoint(150, 250), QPoint(250, 250)}) {
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, at);
        EXPECT_EQ(window->picture().pixel(at + QPoint(-9, 0)), qRgb(255, 0, 0));
    }
    // Two discs have been placed, so the next number is 3.
    EXPECT_EQ(window->session().nextCounterNumber(), 3);
    // The two numbers differ, so the discs do.
    EXPECT_NE(window->picture().copy(138, 238, 24, 24), window->picture().copy(238, 238, 24, 24));
}

TEST_F(NewToolsTest, CtrlArrowsGrowAndCtrlShiftArrowsShrinkTheSelection)
{
    open(greyScreen());
    // Ctrl+Right moves the right edge out and Ctrl+Up the top edge up, each by one:
    // {100,100,300,200} becomes {100,99,301,201}.
    key(Qt::Key_Right, Qt::ControlModifier);
    key(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(window->session().selection(), (Selection {100, 99, 301, 201}));
    // Ctrl+Shift+Left moves the left edge in and Ctrl+Shift+Down the bottom edge up:
    // {101,99,300,200}.
    key(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    key(Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window->session().selection(), (Selection {101, 99, 300, 200}));
    // The plain arrows still move it.
    key(Qt::Key_Left);
    EXPECT_EQ(window->session().selection(), (Selection {100, 99, 300, 200}));
}

// The read-outs are set in pixels: however many dots per inch the desktop
// claims, their text takes the same room as at 96, where it fits its boxes.
TEST(ReadOuts, TakeTheSameRoomAtAnyDotsPerInch)
{
    const auto measure = [](int dpi) {
        QImage device(10, 10, QImage::Format_RGB32);
        // Dots per inch over 0.0254 gives dots per metre, rounded: 96 gives 3779.5 + 0.5, stored
        // as 3780.
        device.setDotsPerMeterX(int(dpi / 0.0254 + 0.5));
        device.setDotsPerMeterY(int(dpi / 0.0254 + 0.5));
        const QFontMetrics metrics(CaptureWindow::readOutFont(), &device);
        // The widest colour read-out's advance and the font's ascent stand for the room the text
        // needs.
        return QSize(metrics.horizontalAdvance(QStringLiteral("RGB(255,255,255)")), metrics.ascent());
    };
    const QSize at96 = measure(96);
    EXPECT_LE(at96.width(), 175);
    EXPECT_LE(at96.height(), 17);
    // Equal sizes at every density hold only if the font is sized in pixels, since a point size
    // would grow with the dots per inch.
    for (const int dpi : {120, 144, 192})
        EXPECT_EQ(measure(dpi), at96) << dpi;
}
