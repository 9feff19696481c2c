/*
 * Tests the capture window against an 800×600 checker screen, with every side effect routed
 * through CaptureHooks lambdas that count dialogs, collect error messages and published pictures,
 * and count clipboard clears. Each test drives the window with QTest mouse and key events or
 * toolbar button presses. It then checks picture(), the session's selection and history position,
 * and what the hooks recorded. The last tests build the save dialog through setUpSaveDialog and
 * check its filters, its renaming, and the start folder chosen by initialSaveFolder.
 */
#include "capture/core/ImageSaver.h"
#include "capture/ui/CaptureWindow.h"
#include "capture/ui/ColourPicker.h"
#include "capture/ui/SaveDialog.h"
#include "capture/ui/SizeBox.h"
#include "capture/ui/StylePanel.h"
#include "capture/ui/Toolbar.h"
#include "testing/WaitFor.h"

#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace capture;

namespace {

// A screen of two greys, so any annotation or helper stands out.
QImage checkerScreen()
{
    // The squares are 8 pixels wide, and a pixel is dark when x/8 + y/8 is odd. For example, (8,0)
    // is 0x40 and (0,0) is 0x80.
    QImage image(800, 600, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, ((x / 8 + y / 8) % 2) ? qRgb(0x40, 0x40, 0x40) : qRgb(0x80, 0x80, 0x80));
    return image;
}

// True only for the two checker greys; any other colour was drawn by the window.
bool isScreenGrey(QRgb c)
{
    return c == qRgb(0x40, 0x40, 0x40) || c == qRgb(0x80, 0x80, 0x80);
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CaptureHooks hooks;
        // Each dialog takes the next name; an empty one, or none left, cancels.
        hooks.chooseFileName = [this](QWidget *) {
            ++dialogs;
            return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
        };
        hooks.reportError = [this](QWidget *, const QString &message) { errors << message; };
        // Records the picture, then runs duringPublish, which lets a test inject events
        // mid-hand-over. Only after that does it sample the helpers' visibility. A non-empty
        // publishFailure turns the result into a failure carrying that text.
        hooks.publish = [this](const QImage &picture) {
            published << picture;
            if (duringPublish)
                duringPublish();
            helpersShownAtCopy = window->toolbar()->isVisible() || window->stylePanel()->isVisible();
            return publishFailure.isEmpty() ? common::Outcome::success()
                                            : common::Outcome::failure(publishFailure);
        };
        hooks.clearClipboard = [this] { ++clears; };
        // Calling SetUp again replaces the window and its hooks, as the Escape and right-click
        // test does.
        window = std::make_unique<CaptureWindow>(checkerScreen(), hooks);
        window->show();
    }

    // Moving through the midpoint before the end gives the window motion events between the press
    // and the release.
    void drag(QPoint from, QPoint to)
    {
        QTest::mousePress(window.get(), Qt::LeftButton, {}, from);
        QTest::mouseMove(window.get(), (from + to) / 2);
        QTest::mouseMove(window.get(), to);
        QTest::mouseRelease(window.get(), Qt::LeftButton, {}, to);
    }
    // The toolbar exists only once there is a selection. A failed ASSERT here returns only from
    // this helper, not from the test.
    void clickToolbar(ToolbarButton button)
    {
        Toolbar *bar = window->toolbar();
        ASSERT_TRUE(bar->isVisible());
        const QPoint at = bar->buttonRect(button).center();
        QTest::mousePress(bar, Qt::LeftButton, {}, at);
        QTest::mouseRelease(bar, Qt::LeftButton, {}, at);
    }
    // The default colour, as PanelPicksColourAndFontSize checks.
    QRgb red() const { return qRgb(255, 0, 0); }

    // fileNames is consumed front to back by chooseFileName; the counters and lists below are read
    // by the tests after each command.
    QStringList fileNames;
    int dialogs = 0;
    QStringList errors;
    QList<QImage> published;
    int clears = 0;
    bool helpersShownAtCopy = false;
    QString publishFailure;
    std::function<void()> duringPublish;
    std::unique_ptr<CaptureWindow> window;
};

} // namespace

// The selection drag gives a 200×150 area at (100,100), so its last pixel is (299,249).
TEST_F(WindowTest, DrawsClampedRectangleUndoesAndRedoes)
{
    drag({100, 100}, {300, 250});
    clickToolbar(ToolbarButton::Rectangle);
    EXPECT_TRUE(window->stylePanel()->isVisible());
    // Released outside the selection: the far corner lands on its last
    // pixels, so the copy holds the whole rectangle.
    drag({150, 150}, {500, 500});
    // The rectangle dragged to (500,500) is clamped to the selection's last pixels, and (300,250)
    // just outside stays unchanged.
    EXPECT_EQ(window->picture().pixel(150, 150), red());
    EXPECT_EQ(window->picture().pixel(299, 249), red());
    EXPECT_EQ(window->picture().pixel(300, 250), checkerScreen().pixel(300, 250));
    const QImage drawn = window->picture();

    clickToolbar(ToolbarButton::Undo);
    // Undo restores the bare screen, and redo restores exactly the drawn picture.
    EXPECT_EQ(window->picture(), checkerScreen());
    clickToolbar(ToolbarButton::Redo);
    EXPECT_EQ(window->picture(), drawn);
}

TEST_F(WindowTest, CopyHoldsTheAnnotatedSelectionAndAnOpenTextBoxButNoHelpers)
{
    drag({100, 100}, {300, 250});
    clickToolbar(ToolbarButton::Arrow);
    drag({120, 200}, {250, 120});
    clickToolbar(ToolbarButton::Text);
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(130, 220));
    ASSERT_TRUE(window->textBox()->isVisible());
    QTest::keyClicks(window->textBox(), QStringLiteral("Hello"));
    // The box widens as text is typed but does not shrink when the text gets shorter.
    const int grownWidth = window->textBox()->width();
    EXPECT_GT(grownWidth, 25);
    window->textBox()->setText(QStringLiteral("H"));
    EXPECT_EQ(window->textBox()->width(), grownWidth);

    clickToolbar(ToolbarButton::CopyAndClose);
    ASSERT_EQ(published.size(), 1);
    EXPECT_FALSE(helpersShownAtCopy);
    const QImage copy = published.first();
    EXPECT_EQ(copy.size(), QSize(200, 150));
    bool arrowSeen = false, boxSeen = false;
    for (int y = 0; y < copy.height(); ++y)
        for (int x = 0; x < copy.width(); ++x) {
            const QRgb c = copy.pixel(x, y);
            // In the copy, rows above 90 (screen y below 190) can only hold the arrow, since the
            // text box was opened lower, at y 220.
            arrowSeen |= c == red() && y < 90;
            // White comes from the open text box's background, which the copy must include.
            boxSeen |= c == qRgb(255, 255, 255);
            // Neither the selection's blue nor the toolbar's light blue.
            EXPECT_FALSE(qBlue(c) > qRed(c) + 8) << x << "," << y;
        }
    EXPECT_TRUE(arrowSeen);
    EXPECT_TRUE(boxSeen);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(WindowTest, SecondTextClickDrawsTheTextAndCommits)
{
    drag({100, 100}, {300, 250});
    clickToolbar(ToolbarButton::Text);
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(130, 150));
    QTest::keyClicks(window->textBox(), QStringLiteral("WWW"));
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(250, 200));
    EXPECT_FALSE(window->textBox()->isVisible());
    EXPECT_TRUE(window->textBox()->text().isEmpty());
    // Position 1 is the selection alone (see EscapeWhileTypingDropsTheTextOnly), so 2 means the
    // text became one history step.
    EXPECT_EQ(window->session().history().position(), 2);
    int reddish = 0;
    // The area is 50×25 from the text's start; more than 20 non-grey pixels means the text was
    // drawn.
    for (int y = 150; y < 175; ++y)
        for (int x = 130; x < 180; ++x)
            reddish += !isScreenGrey(window->picture().pixel(x, y));
    EXPECT_GT(reddish, 20);
}

TEST_F(WindowTest, TextIsDrawnInTheSizeSetBeforeTheSecondClick)
{
    drag({100, 100}, {700, 500});
    clickToolbar(ToolbarButton::Text);
    // Ink rows of a text box's area in the picture.
    const auto inkHeight = [this](QPoint at) {
        // Finds the first and last rows with any non-grey pixel in a 120×80 area, and returns 0
        // when there is no ink.
        int top = -1, bottom = -1;
        for (int y = at.y(); y < at.y() + 80; ++y)
            for (int x = at.x(); x < at.x() + 120; ++x)
                if (!isScreenGrey(window->picture().pixel(x, y))) {
                    top = top < 0 ? y : top;
                    bottom = y;
                }
        return top < 0 ? 0 : bottom - top + 1;
    };
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(150, 150));
    QTest::keyClicks(window->textBox(), QStringLiteral("WWW"));
    // This click commits the first text at the default size 11. The second text gets size 20
    // before its commit click.
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(600, 450));
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(150, 300));
    QTest::keyClicks(window->textBox(), QStringLiteral("WWW"));
    window->stylePanel()->sizeBox()->sizeText()->setText(QStringLiteral("20"));
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(600, 450));
    const int small = inkHeight({150, 150}), large = inkHeight({150, 300});
    EXPECT_GT(small, 5);
    // For example, an ink height of 9 at size 11 requires more than 12 at size 20.
    EXPECT_GT(large, small * 4 / 3);
}

// An empty written string means no file should exist, and the tests check it through its first
// character.
struct SaveCase {
    const char *name;
    QStringList answers; // the names given to the dialogs in turn; then cancel
    const char *written; // the file written, or nothing
    int errorsShown;
    bool keptOnClipboard;
};

void PrintTo(const SaveCase &c, std::ostream *out)
{
    *out << c.name;
}

class SaveFlowTest : public WindowTest, public ::testing::WithParamInterface<SaveCase> { };

TEST_P(SaveFlowTest, SavesOrAsksAgainOrKeepsThePictureOnTheClipboard)
{
    QTemporaryDir dir;
    const SaveCase &c = GetParam();
    for (const QString &answer : c.answers)
        fileNames << dir.filePath(answer);
    drag({100, 100}, {300, 250});
    clickToolbar(ToolbarButton::SaveAndClose);
    // After a failure the dialog comes back; the last one is cancelled
    // unless a save succeeded.
    EXPECT_EQ(dialogs, c.answers.size() + (*c.written ? 0 : 1));
    EXPECT_EQ(errors.size(), c.errorsShown);
    // The picture is published only when no save succeeded, and the clipboard is cleared only when
    // one did.
    EXPECT_EQ(published.size(), c.keptOnClipboard ? 1 : 0);
    EXPECT_EQ(clears, *c.written ? 1 : 0);
    EXPECT_FALSE(window->isVisible());
    for (const QString &error : std::as_const(errors))
        EXPECT_TRUE(error.startsWith(QStringLiteral("在保存图片的过程中发生错误:\r\n\r\n错误号: ")));
    if (*c.written) {
        const QString file = dir.filePath(QString::fromUtf8(c.written));
        const QImage saved(file);
        EXPECT_EQ(saved.size(), QSize(200, 150));
        // Only PNG is compared pixel for pixel; JPEG is lossy.
        if (file.endsWith(QLatin1String(".png"))) {
            EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), checkerScreen().copy(100, 100, 200, 150));
        }
    }
}

// Each case's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(Cases, SaveFlowTest,
    ::testing::Values(SaveCase {"png", {"shot.png"}, "shot.png", 0, false},
        SaveCase {"jpeg", {"shot.jpeg"}, "shot.jpeg", 0, false}, SaveCase {"cancelled", {}, "", 0, true},
        SaveCase {"unsupportedThenCancelled", {"shot.xyz"}, "", 1, true},
        SaveCase {"missingFolderThenElsewhere", {"nowhere/shot.png", "shot.png"}, "shot.png", 1, false}),
    [](const auto &info) { return info.param.name; });

class PublishFailureTest : public WindowTest, public ::testing::WithParamInterface<ToolbarButton> { };

TEST_P(PublishFailureTest, KeepsTheWindowOpenAndSaysWhy)
{
    publishFailure = QStringLiteral("无法把图片留在剪贴板上");
    // A save is cancelled, which leaves the picture on the clipboard.
    QSignalSpy closed(window.get(), &CaptureWindow::closed);
    drag({100, 100}, {300, 250});
    // Choosing a tool shows the style panel, which must still be visible after the failed publish.
    clickToolbar(ToolbarButton::Ellipse);
    clickToolbar(GetParam());
    EXPECT_EQ(published.size(), 1);
    EXPECT_EQ(errors, QStringList {publishFailure});
    EXPECT_TRUE(closed.isEmpty());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->toolbar()->isVisible());
    EXPECT_TRUE(window->stylePanel()->isVisible());
    // Still in use: the next copy that works closes as usual.
    publishFailure.clear();
    clickToolbar(ToolbarButton::CopyAndClose);
    EXPECT_EQ(closed.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, PublishFailureTest, ::testing::Values(ToolbarButton::CopyAndClose, ToolbarButton::SaveAndClose));

struct EmptySelectionCase {
    ToolbarButton button;
    const char *message;
};

class EmptySelectionTest : public WindowTest, public ::testing::WithParamInterface<EmptySelectionCase> { };

TEST_P(EmptySelectionTest, SaysThereIsNothingAndStaysOpen)
{
    QTemporaryDir dir;
    fileNames = {dir.filePath(QStringLiteral("empty.png"))};
    QSignalSpy closed(window.get(), &CaptureWindow::closed);
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(400, 300)); // a click, no drag
    clickToolbar(GetParam().button);
    EXPECT_EQ(errors, QStringList {QString::fromUtf8(GetParam().message)});
    EXPECT_TRUE(published.isEmpty());
    EXPECT_EQ(dialogs, 0);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("empty.png"))));
    EXPECT_TRUE(closed.isEmpty());
    EXPECT_TRUE(window->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Commands, EmptySelectionTest,
    ::testing::Values(EmptySelectionCase {ToolbarButton::CopyAndClose, "选区是空的，没有可复制的图片"},
        EmptySelectionCase {ToolbarButton::SaveAndClose, "没有可保存的图片"}));

namespace {
// The bounding box of the fully inked red pixels inside an area (what the
// edges' blending with the background cannot move).
QRect redInk(const QImage &image, const QRect &area)
{
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            // Only near-pure red counts, so anti-aliased edge pixels stay out of the bounding box.
            if (qRed(c) > 240 && qGreen(c) < 6 && qBlue(c) < 6)
                ink |= QRect(x, y, 1, 1);
        }
    return ink;
}
} // namespace

TEST_F(WindowTest, EnterCommitsTheTextOnThePixelsTheBoxShowedIt)
{
    drag({100, 100}, {700, 500});
    clickToolbar(ToolbarButton::Text);
    for (const char *size : {"11", "20"}) {
        window->stylePanel()->sizeBox()->sizeText()->setText(QString::fromLatin1(size));
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(150, 150));
        ASSERT_TRUE(window->textBox()->isVisible());
        QTest::keyClicks(window->textBox(), QStringLiteral("WWW"));
        const QRect box = window->textBox()->geometry();
        // The ink the live box shows, taken from a grab of the window within the box's own
        // geometry.
        const QRect shown = redInk(window->grab().toImage(), box);
        ASSERT_FALSE(shown.isEmpty());
        const int before = window->session().history().position();
        QTest::keyClick(window->textBox(), Qt::Key_Return);
        EXPECT_FALSE(window->textBox()->isVisible());
        EXPECT_EQ(window->session().history().position(), before + 1);
        // Edge pixels blend differently over the box's white and over the
        // screen, which may widen the ink by a pixel on both sides alike;
        // a text that moved shifts its centre.
        const QRect committed = redInk(window->picture(), box);
        EXPECT_EQ(QRectF(committed).center(), QRectF(shown).center()) << size;
        EXPECT_LE(std::abs(committed.width() - shown.width()), 2) << size;
        // Undoing clears the area, so the next size is measured on a clean screen.
        clickToolbar(ToolbarButton::Undo);
    }
}

TEST_F(WindowTest, EscapeWhileTypingDropsTheTextOnly)
{
    QSignalSpy closed(window.get(), &CaptureWindow::closed);
    drag({100, 100}, {300, 250});
    clickToolbar(ToolbarButton::Text);
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(130, 150));
    QTest::keyClicks(window->textBox(), QStringLiteral("abc"));
    QTest::keyClick(window->textBox(), Qt::Key_Escape);
    EXPECT_TRUE(closed.isEmpty());
    EXPECT_FALSE(window->textBox()->isVisible());
    EXPECT_TRUE(window->textBox()->text().isEmpty());
    // Still position 1: the dropped text added no history step, and the picture is untouched.
    EXPECT_EQ(window->session().history().position(), 1);
    EXPECT_EQ(window->picture(), checkerScreen());
    // The next click opens a fresh box; Escape on the window still closes.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_EQ(closed.size(), 1);
}

TEST_F(WindowTest, KeysMoveUndoRedoAndCopyAndTheToolShowsPressed)
{
    QSignalSpy closed(window.get(), &CaptureWindow::closed);
    drag({100, 100}, {300, 250});
    // Right moves the selection by 1 pixel and Shift+Down by 10, so (100,100) becomes (101,110)
    // with the size kept.
    QTest::keyClick(window.get(), Qt::Key_Right);
    QTest::keyClick(window.get(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(window->session().selection(), (Selection {101, 110, 200, 150}));
    // The toolbar's left edge is the selection's right edge 301 minus 241, and its top is 4 pixels
    // below the selection's bottom edge at 260.
    EXPECT_EQ(window->toolbar()->pos(), QPoint(301 - 241, 260 + 4));

    EXPECT_FALSE(window->toolbar()->activeButton());
    clickToolbar(ToolbarButton::Rectangle);
    EXPECT_EQ(window->toolbar()->activeButton(), ToolbarButton::Rectangle);
    drag({150, 150}, {200, 200});
    const QImage drawn = window->picture();
    // Ctrl+Z goes back to 1 and Ctrl+Y forward to 2; Ctrl+Shift+Z also redoes.
    const std::pair<QKeyCombination, int> steps[]
        = {{Qt::ControlModifier | Qt::Key_Z, 1}, {Qt::ControlModifier | Qt::Key_Y, 2},
            {Qt::ControlModifier | Qt::Key_Z, 1}, {Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z, 2}};
    for (const auto &[keys, position] : steps) {
        QTest::keyClick(window.get(), keys.key(), keys.keyboardModifiers());
        EXPECT_EQ(window->session().history().position(), position);
    }
    EXPECT_EQ(window->picture(), drawn);

    QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
    ASSERT_EQ(published.size(), 1);
    // The copy is the drawn picture cropped at the moved selection.
    EXPECT_EQ(published.first(), drawn.copy(101, 110, 200, 150));
    EXPECT_EQ(closed.size(), 1);
}

struct KeyCommandCase {
    const char *name;
    QKeyCombination keys;
    int published;
    int dialogs;
};

void PrintTo(const KeyCommandCase &c, std::ostream *out)
{
    *out << c.name;
}

class KeyCommandTest : public WindowTest, public ::testing::WithParamInterface<KeyCommandCase> { };

TEST_P(KeyCommandTest, CopiesOrSaves)
{
    drag({100, 100}, {300, 250});
    QTest::keyClick(window.get(), GetParam().keys.key(), GetParam().keys.keyboardModifiers());
    EXPECT_EQ(published.size(), GetParam().published);
    EXPECT_EQ(dialogs, GetParam().dialogs);
    EXPECT_FALSE(window->isVisible());
}

// Enter copies without a dialog. Ctrl+S opens one dialog, which cancels because fileNames is
// empty, and the picture is then published. Either way the window closes.
INSTANTIATE_TEST_SUITE_P(Keys, KeyCommandTest,
    ::testing::Values(KeyCommandCase {"enter", QKeyCombination(Qt::Key_Return), 1, 0},
        KeyCommandCase {"ctrlS", Qt::ControlModifier | Qt::Key_S, 1, 1}),
    [](const auto &info) { return info.param.name; });

TEST_F(WindowTest, EnterInTheFontSizeBoxDoesNotCopy)
{
    drag({100, 100}, {300, 250});
    clickToolbar(ToolbarButton::Text);
    QLineEdit *size = window->stylePanel()->sizeBox()->sizeText();
    size->setFocus();
    // Enter meant for the font size box must not reach the window's copy command.
    QTest::keyClick(size, Qt::Key_Return);
    EXPECT_TRUE(published.isEmpty());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(WindowTest, EscapeAndRightClickClose)
{
    QSignalSpy closed(window.get(), &CaptureWindow::closed);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_EQ(closed.size(), 1);

    // A second SetUp gives a fresh window, so the right-click part starts without the first one's
    // closing.
    SetUp();
    QSignalSpy closedAgain(window.get(), &CaptureWindow::closed);
    drag({100, 100}, {300, 250});
    // With a selection, the first right-click leaves the window open; the second one closes it.
    QTest::mouseClick(window.get(), Qt::RightButton, {}, QPoint(150, 150));
    EXPECT_TRUE(window->isVisible());
    QTest::mouseClick(window.get(), Qt::RightButton, {}, QPoint(150, 150));
    EXPECT_EQ(closedAgain.size(), 1);
}

TEST_F(WindowTest, QuickRightClicksAreTwoClicksNotADoubleClickCopy)
{
    QSignalSpy closed(window.get(), &CaptureWindow::closed);
    drag({100, 100}, {300, 250});
    QTest::mouseClick(window.get(), Qt::RightButton, {}, QPoint(150, 150));
    EXPECT_TRUE(window->isVisible());
    // The second click of the pair arrives as a double-click.
    QTest::mouseDClick(window.get(), Qt::RightButton, {}, QPoint(150, 150));
    QTest::mouseRelease(window.get(), Qt::RightButton, {}, QPoint(150, 150));
    EXPECT_EQ(closed.size(), 1);
    EXPECT_TRUE(published.isEmpty());
}

TEST_F(WindowTest, DoubleClickInsideCopiesAndCloses)
{
    drag({100, 100}, {300, 250});
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(150, 150));
    // The double-click's release comes while the picture is handed over.
    duringPublish = [this] { QTest::mouseRelease(window.get(), Qt::LeftButton, {}, QPoint(150, 150)); };
    QTest::mouseDClick(window.get(), Qt::LeftButton, {}, QPoint(150, 150));
    ASSERT_EQ(published.size(), 1);
    EXPECT_EQ(published.first(), checkerScreen().copy(100, 100, 200, 150));
    EXPECT_FALSE(helpersShownAtCopy);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(WindowTest, PanelPicksColourAndFontSize)
{
    ColourPicker *picker = window->stylePanel()->colourPicker();
    const auto pick = [picker](int swatch) {
        const QPoint at = picker->swatchRect(swatch).center().toPoint();
        QTest::mousePress(picker, Qt::LeftButton, {}, at);
        QTest::mouseRelease(picker, Qt::LeftButton, {}, at);
    };
    EXPECT_EQ(picker->colour(), QColor(255, 0, 0));
    // Swatch 13 sets blue, and a press on swatch 16 leaves the colour as it was.
    pick(13);
    EXPECT_EQ(picker->colour(), QColor(0, 0, 255));
    pick(16);
    EXPECT_EQ(picker->colour(), QColor(0, 0, 255));

    SizeBox *size = window->stylePanel()->sizeBox();
    EXPECT_EQ(size->fontSize(), 11);
    size->sizeText()->setText(QStringLiteral("18pt"));
    // A trailing unit is ignored, so "18pt" reads as 18.
    EXPECT_EQ(size->fontSize(), 18);
    // Not a positive number: the default size rather than an invisible text.
    size->sizeText()->setText(QStringLiteral("abc"));
    EXPECT_EQ(size->fontSize(), 11);
    size->sizeList()->setCurrentIndex(7);
    // setCurrentIndex alone does not emit activated, so the test emits it to act as a user's
    // choice of entry 7.
    emit size->sizeList()->activated(7);
    EXPECT_EQ(size->sizeText()->text(), QStringLiteral("18"));
}

TEST(SaveDialog, EachFilterListsTheFilesItsTextNames)
{
    QTemporaryDir dir;
    // The files are empty and differ in extension case, so the filters must match regardless of
    // case; README has no extension at all.
    for (const char *name : {"a.png", "b.PNG", "c.jpg", "d.jpeg", "e.bmp", "f.gif", "g.tiff", "README"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QFileDialog dialog;
    setUpSaveDialog(dialog);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("保存为"));
    EXPECT_EQ(dialog.defaultSuffix(), QStringLiteral("PNG"));
    EXPECT_FALSE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
    dialog.setDirectory(dir.path());
    dialog.show();
    // The test relies on Qt's own, non-native dialog widgets found by their object names.
    auto *list = dialog.findChild<QListView *>(QStringLiteral("listView"));
    ASSERT_TRUE(list);
    const QStringList texts = dialog.nameFilters();
    ASSERT_EQ(texts,
        QStringList({QStringLiteral("PNG文件(*.PNG)"), QStringLiteral("JPEG文件(*.jpg;*.jpeg)"),
            QStringLiteral("位图文件(*.bmp)"), QStringLiteral("GIF文件(*.gif)"),
            QStringLiteral("TIFF文件(*.TIFF)"), QStringLiteral("所有文件(*.*)")}));
    // The TIFF filter *.TIFF must list g.tiff, and *.* must list README even without a dot.
    const QStringList expected[6] = {{"a.png", "b.PNG"}, {"c.jpg", "d.jpeg"}, {"e.bmp"}, {"f.gif"},
        {"g.tiff"}, {"a.png", "b.PNG", "c.jpg", "d.jpeg", "e.bmp", "f.gif", "g.tiff", "README"}};
    for (int i = 0; i < 6; ++i) {
        dialog.selectNameFilter(texts[i]);
        QStringList shown;
        // The folder is read on another thread; wait until it settles.
        testing_support::waitFor(
            [&] {
                shown.clear();
                for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
                    shown << list->model()->index(row, 0, list->rootIndex()).data().toString();
                shown.sort(Qt::CaseInsensitive);
                return shown == expected[i];
            },
            2500);
        // Checked again after the wait, so a listing that never settled is reported with its last
        // contents.
        EXPECT_EQ(shown, expected[i]) << texts[i].toStdString();
    }
}

TEST(SaveDialog, PickingAllFilesKeepsTheTypedExtension)
{
    QFileDialog dialog;
    setUpSaveDialog(dialog);
    dialog.show();
    auto *choice = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    ASSERT_TRUE(choice && name);
    QTest::keyClicks(name, QStringLiteral("shot.png"));
    const auto pick = [choice](int i) {
        choice->setCurrentIndex(i);
        emit choice->activated(i);
        // The filter is applied by a queued call.
        QCoreApplication::processEvents();
    };
    // Picking all files must not rename the typed name.
    pick(5); // all files
    EXPECT_EQ(name->text(), QStringLiteral("shot.png"));
    pick(1); // JPEG: the dialog's own renaming gives a name that saves as JPEG
    EXPECT_EQ(formatForExtension(extensionOf(name->text())), SaveFormat::Jpeg);
    pick(5);
    // After the JPEG filter has renamed the file, going back to all files keeps a name that saves
    // as JPEG.
    EXPECT_EQ(formatForExtension(extensionOf(name->text())), SaveFormat::Jpeg);
}

TEST(SaveDialog, StartsInTheProgramsFolderOnlyWhenItCanBeWritten)
{
    QTemporaryDir dir;
    // A writable folder is used as given.
    EXPECT_EQ(initialSaveFolder(dir.path()), dir.path());
    // A folder that does not exist gives way to some other existing folder.
    const QString elsewhere = initialSaveFolder(dir.filePath(QStringLiteral("not-there")));
    EXPECT_NE(elsewhere, dir.filePath(QStringLiteral("not-there")));
    EXPECT_TRUE(QFileInfo(elsewhere).isDir());
    // An installed copy in /usr, which root could write to.
    EXPECT_FALSE(initialSaveFolder(QStringLiteral("/usr/bin")).startsWith(QStringLiteral("/usr/")));
}
