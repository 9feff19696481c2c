/*
 * Drives the real MainWindow and ProgressWindow on JPEGs written into a temporary folder. A batch
 * starts from MainWindow::startBatch, which emits progressOpened with the progress dialog; the
 * tests hook that signal to swap the folder opener and to reject the dialog on runEnded, then read
 * the results once startBatch has returned. Other tests build a ProgressWindow directly around a
 * PairHistory and wait for runEnded. Widgets are found by object name, and the accessibility tests
 * query QAccessible interfaces and send real key presses to an active window.
 */
#include "resizer/core/PairHistory.h"
#include "resizer/ui/MainWindow.h"
#include "resizer/ui/ProgressWindow.h"

#include "TestPictures.h"
#include "testing/WaitFor.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <map>

namespace resizer {
namespace {

// Tries a label's text, then a group box's title, then a button's text for the named child; an
// unknown name yields a marker string, so a comparison fails and shows the name instead of
// dereferencing null.
QString text(QWidget *window, const char *name)
{
    if (auto *label = window->findChild<QLabel *>(QString::fromLatin1(name)))
        return label->text();
    if (auto *frame = window->findChild<QGroupBox *>(QString::fromLatin1(name)))
        return frame->title();
    if (auto *button = window->findChild<QPushButton *>(QString::fromLatin1(name)))
        return button->text();
    return QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
}

class WindowsTest : public ::testing::Test {
protected:
    QStringList makeJpegs(int count, QSize size)
    {
        QStringList files;
        for (int i = 0; i < count; ++i) {
            // Names carry a space and non-Latin characters, so paths pass through the conversion
            // as Unicode; every file holds the same pattern.
            const QString file = m_dir.filePath(QStringLiteral("照片 %1.jpg").arg(i));
            test::patterned(size.width(), size.height()).save(file, "JPEG");
            files << file;
        }
        return files;
    }
    // Every batch of `window` from now on runs to its end and closes itself.
    static void closeProgressWhenDone(MainWindow &window)
    {
        // The connection lasts as long as the window, so each progress window it opens gets an
        // empty folder opener and closes itself when its run ends.
        QObject::connect(&window, &MainWindow::progressOpened, [](QWidget *widget) {
            auto *progress = static_cast<ProgressWindow *>(widget);
            progress->setFolderOpener({});
            QObject::connect(progress, &ProgressWindow::runEnded, progress, &QDialog::reject);
        });
    }
    QStringList bitmaps() const { return QDir(m_dir.path()).entryList({"*.bmp"}, QDir::Files); }

    QTemporaryDir m_dir;
};

TEST_F(WindowsTest, BatchOfThreeShowsProgressAndThenPagesThroughPairs)
{
    MainWindow window;
    window.show();
    window.setSelectedFiles(makeJpegs(3, QSize(640, 480)));
    QStringList seen;
    QString openedFolder;
    // Taken as soon as the dialog opens, before the run has ended, to catch the in-progress
    // caption.
    QObject::connect(&window, &MainWindow::progressOpened, [&](QWidget *widget) {
        auto *progress = static_cast<ProgressWindow *>(widget);
        seen << text(progress, "Label1");
        progress->setFolderOpener([&](const QString &folder) {
            openedFolder = folder;
            return common::Outcome::success();
        });
        // Using progress as the context ties the connection to the dialog; the end captions are
        // read before reject closes it.
        QObject::connect(progress, &ProgressWindow::runEnded, progress, [&, progress] {
            seen << text(progress, "Label1") << text(progress, "Frame1") << text(progress, "lblReFiles")
                 << text(progress, "lblCoFiles");
            progress->reject();
        });
    });
    window.startBatch();

    EXPECT_EQ(seen,
        (QStringList {"请稍等,正在缩放......", "缩放已完成", "缩放完成", "需缩放文件3个", "已转换文件3个"}));
    EXPECT_EQ(openedFolder, m_dir.path());
    // The default scale is 0.2, so each name ends in _20p and a 640 x 480 JPEG becomes 128 x 96;
    // at 0.75 points a pixel, that reads 72 X 96 after and 360 X 480 before, height first.
    EXPECT_EQ(bitmaps(), (QStringList {"照片 0_20p.bmp", "照片 1_20p.bmp", "照片 2_20p.bmp"}));
    ASSERT_EQ(window.convertedPairs().convertedCount(), 3);
    // The newest of the three pairs, index 2, is shown, and the selection is emptied once the
    // files are converted.
    EXPECT_EQ(window.convertedPairs().shown(), 2);
    EXPECT_TRUE(window.selectedFiles().isEmpty());
    EXPECT_EQ(window.sizeBeforeCaption(), QStringLiteral("缩放前:360 X 480"));
    EXPECT_EQ(window.sizeAfterCaption(), QStringLiteral("缩放后:72 X 96"));
    EXPECT_EQ(window.targetPreview()->size(), QSize(128, 96));

    // Forward from the last of three wraps to 0, and back from 0 wraps to 2.
    window.page(1);
    EXPECT_EQ(window.convertedPairs().shown(), 0);
    window.page(-1);
    EXPECT_EQ(window.convertedPairs().shown(), 2);
}

TEST_F(WindowsTest, ShrinkingToNothingIsQuiet)
{
    // Static because the handler must be a capture-free lambda to convert to QtMessageHandler,
    // which is a plain function pointer.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous
        = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &m) {
              // Debug and info output is allowed; anything from a warning upwards fails the test.
              if (type != QtDebugMsg && type != QtInfoMsg)
                  warnings << m;
          });
    MainWindow window;
    window.show();
    for (const QSize size : {QSize(1, 1), QSize(0, 0), QSize(30, 10), QSize(1600, 900)}) {
        window.resize(size);
        QCoreApplication::processEvents();
        const QWidget *box = window.findChild<QWidget *>("SourceBox");
        EXPECT_GE(box->width(), 0);
        EXPECT_GE(box->height(), 0);
    }
    // Restored once the resizing is done, so later tests log through the previous handler.
    qInstallMessageHandler(previous);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

TEST_F(WindowsTest, StartIsRefusedWithoutFilesOrAtHundredPercent)
{
    MainWindow window;
    int opened = 0;
    QObject::connect(&window, &MainWindow::progressOpened, [&](QWidget *) { ++opened; });
    window.startBatch(); // nothing chosen
    EXPECT_EQ(opened, 0);
    EXPECT_FLOAT_EQ(window.scaleFactor(), 0.2f);

    // Typed text and chosen entries both set the scale; refused ones open nothing.
    window.setSelectedFiles(makeJpegs(1, QSize(40, 30)));
    auto *box = window.findChild<QComboBox *>("comboSfbl");
    ASSERT_TRUE(box);
    // Each of these texts leaves the batch refused, so opened must stay 0 through the whole loop.
    for (const char *typed : {"100%", "100", "150.5%", "abc"}) {
        box->setEditText(QString::fromLatin1(typed));
        window.startBatch();
        EXPECT_EQ(opened, 0) << typed;
    }
    // Typed text sets the scale at once: 35 reads as 35 percent, that is 0.35, before Return is
    // pressed.
    box->setEditText(QStringLiteral("35"));
    EXPECT_FLOAT_EQ(window.scaleFactor(), 0.35f);
    // Return goes to the line edit, where an editable combo box would normally insert the text;
    // the choices must stay at 8 and the scale at 0.35.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(box->lineEdit(), &enter);
    EXPECT_EQ(box->count(), 8) << "typed text is not added to the choices";
    EXPECT_FLOAT_EQ(window.scaleFactor(), 0.35f);
    // Index 0 of the choices is 150 percent, so choosing an entry sets the scale too.
    box->setCurrentIndex(0);
    EXPECT_FLOAT_EQ(window.scaleFactor(), 1.5f);
}

TEST_F(WindowsTest, PairWhoseSourceWentMissingLeavesBothPreviewsAlone)
{
    MainWindow window;
    closeProgressWhenDone(window);
    const QStringList files = makeJpegs(2, QSize(64, 48));
    window.setSelectedFiles(files);
    window.startBatch();
    // The newer of the two pairs, index 1, is shown.
    ASSERT_EQ(window.convertedPairs().shown(), 1);

    QFile::remove(files.at(0));
    // cacheKey changes whenever the pixmap is replaced, so an equal key shows the target preview
    // was left alone when paging to the pair whose source is missing.
    const qint64 targetShown = window.targetPreview()->pixmap().cacheKey();
    window.page(1);
    EXPECT_EQ(window.convertedPairs().shown(), 1);
    EXPECT_EQ(window.targetPreview()->pixmap().cacheKey(), targetShown);
}

TEST_F(WindowsTest, CancelAfterCompletionTakesTwoPresses)
{
    PairHistory history;
    // Built directly around a local PairHistory, without a MainWindow, so the run's records can be
    // counted.
    ProgressWindow progress(makeJpegs(1, QSize(40, 30)), 0.5f, history);
    progress.setFolderOpener({});
    bool ended = false;
    QObject::connect(&progress, &ProgressWindow::runEnded, [&] { ended = true; });
    progress.show();
    testing_support::waitFor([&] { return ended; }, 10000);
    ASSERT_TRUE(ended);
    EXPECT_EQ(history.convertedCount(), 1) << "a one-file batch completes";
    EXPECT_EQ(text(&progress, "Label1"), QStringLiteral("缩放已完成"));

    // After completion the first press does not close: it changes the caption and the button text,
    // and only the second press hides the window.
    auto *cancelButton = progress.findChild<QPushButton *>("commCancel");
    cancelButton->click();
    EXPECT_EQ(text(&progress, "Frame1"), QStringLiteral("转换被中断"));
    EXPECT_EQ(cancelButton->text(), QStringLiteral("结束"));
    EXPECT_TRUE(progress.isVisible());
    cancelButton->click();
    EXPECT_FALSE(progress.isVisible());
}

TEST_F(WindowsTest, UnreadableFileClosesTheWindowAndNamesTheFile)
{
    PairHistory history;
    QStringList files = makeJpegs(1, QSize(40, 30));
    // A .jpg name holding plain text: the first file converts, then this one fails the run.
    files << m_dir.filePath("renamed.jpg");
    test::writeBytes(files.last(), "plain text");
    ProgressWindow progress(files, 0.5f, history);
    bool ended = false;
    QObject::connect(&progress, &ProgressWindow::runEnded, [&] { ended = true; });
    progress.show();
    testing_support::waitFor([&] { return ended; }, 10000);
    EXPECT_FALSE(progress.isVisible());
    EXPECT_EQ(progress.failedFile(), files.last());
    EXPECT_FALSE(progress.failureReason().isEmpty());
    EXPECT_EQ(history.convertedCount(), 1) << "the file before the failure keeps its bitmap and record";
}

TEST_F(WindowsTest, PipeIsSkippedAndTheBatchCompletes)
{
    PairHistory history;
    const QString pipe = m_dir.filePath("pipe.jpg");
    // A named pipe with owner read and write permission; mkfifo returns 0 on success. Placed
    // first, it must be skipped while the batch still converts the JPEG after it.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ProgressWindow progress(QStringList {pipe} + makeJpegs(1, QSize(40, 30)), 0.5f, history);
    progress.setFolderOpener({});
    bool ended = false;
    QObject::connect(&progress, &ProgressWindow::runEnded, [&] { ended = true; });
    progress.show();
    ASSERT_TRUE(testing_support::waitFor([&] { return ended; }, 10000));
    EXPECT_EQ(text(&progress, "Label1"), QStringLiteral("缩放已完成"));
    ASSERT_EQ(progress.skippedFiles().size(), 1);
    // The entry begins with the pipe's path and may carry more text after it.
    EXPECT_TRUE(progress.skippedFiles().first().startsWith(pipe));
    EXPECT_EQ(history.convertedCount(), 1);
}

TEST_F(WindowsTest, ClosingMidRunStopsAndRecordsEveryBitmapWritten)
{
    PairHistory history;
    // Twelve 1200 x 900 pictures enlarged by 1.5 give a run long enough to be closed part way.
    ProgressWindow progress(makeJpegs(12, QSize(1200, 900)), 1.5f, history);
    QObject::connect(&progress, &ProgressWindow::runEnded, [] {});
    progress.show();
    ASSERT_TRUE(
        testing_support::waitFor([&] { return text(&progress, "lblstatus").contains(" << "); }, 10000));
    // Rejected only after the status caption contains ' << ', and fewer than twelve bitmaps are
    // then expected.
    progress.reject();
    // The worker may still finish what it was doing; once it is gone nothing
    // more can be written, and whatever it wrote is on record.
    ASSERT_TRUE(testing_support::waitFor([&] { return !progress.running(); }, 10000));
    // Lets pending events reach the history before the bitmaps on disk are counted against it.
    QCoreApplication::processEvents();
    const QStringList written = bitmaps();
    EXPECT_LT(written.size(), 12);
    EXPECT_EQ(written.size(), history.convertedCount());
}

// The row of buttons and captions along the bottom keeps its distance from
// the bottom-right corner whatever the window's size, and the previews fill
// everything above it.
TEST_F(WindowsTest, BottomRowStaysAnchoredToTheBottomRightCorner)
{
    MainWindow window;
    window.show();
    // The twelve controls of the bottom row, by object name.
    const char *const row[] = {"Label3", "Label4", "commSelect", "chekPlzf", "Label1", "comboSfbl",
        "commStart", "commAbout", "Label2", "Updown(0)", "Updown(1)", "Command1"};
    // Distance from a control's top-left corner to the window's bottom-right corner; it should not
    // change with the window's size.
    auto fromCorner = [&](const char *name) {
        const QWidget *control = window.findChild<QWidget *>(QString::fromLatin1(name));
        return QPoint(window.width() - control->x(), window.height() - control->y());
    };
    QCoreApplication::processEvents();
    std::map<std::string, QPoint> atStart;
    for (const char *name : row)
        atStart[name] = fromCorner(name);
    // The bottom 15.75 points (21 pixels) hold the row.
    constexpr int kRowHeight = 21;
    // Odd sizes such as 847 x 471 check that rounding stays within a pixel.
    for (const QSize size : {QSize(900, 500), QSize(1600, 900), QSize(847, 471), QSize(1201, 333)}) {
        window.resize(size);
        QCoreApplication::processEvents();
        for (const char *name : row) {
            const QWidget *control = window.findChild<QWidget *>(QString::fromLatin1(name));
            const QPoint offset = fromCorner(name);
            // A Manhattan length of at most 1 allows one pixel of rounding on one axis, but not on
            // both at once.
            EXPECT_LE((offset - atStart[name]).manhattanLength(), 1)
                << name << " at " << size.width() << "x" << size.height();
            // Each control lies inside the bottom 21 pixels: its top no higher than the height
            // minus 21, its bottom no lower than the window's.
            EXPECT_GE(control->y(), size.height() - kRowHeight) << name;
            EXPECT_LE(control->geometry().bottom(), size.height()) << name;
        }
        const QWidget *sourceBox = window.findChild<QWidget *>("SourceBox");
        // The source preview takes all the height above the row, within a pixel, and nearly the
        // full width.
        EXPECT_NEAR(sourceBox->height(), size.height() - kRowHeight, 1);
        EXPECT_GE(sourceBox->width(), size.width() - 2);
    }
}

// Every control the user operates: what assistive technology must be able
// to name and press, and what Tab must reach.
const char *const kOperable[] = {"commSelect", "chekPlzf", "comboSfbl", "commStart", "commAbout", "Label2",
    "Updown(0)", "Updown(1)", "Command1"};

// Each test starts from a shown, active window holding two converted pairs, with the newer one,
// index 1, shown.
class AccessibleWindowTest : public WindowsTest {
protected:
    // A window with two converted pairs, so paging has something to do.
    void SetUp() override
    {
        closeProgressWhenDone(m_window);
        m_window.setSelectedFiles(makeJpegs(2, QSize(64, 48)));
        m_window.startBatch();
        ASSERT_EQ(m_window.convertedPairs().shown(), 1);
        m_window.show();
        m_window.activateWindow();
        // Keyboard events and focus changes reach only the active window, so the keyboard tests
        // need it active first.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    }
    QWidget *control(const char *name) { return m_window.findChild<QWidget *>(QString::fromLatin1(name)); }

    MainWindow m_window;
};

// Depth-first walk from the window's interface; null children are passed over.
void collectInterfaces(QAccessibleInterface *node, QList<QAccessibleInterface *> &all)
{
    all << node;
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface *child = node->child(i))
            collectInterfaces(child, all);
}

TEST_F(AccessibleWindowTest, EveryOperableControlHasARoleANameAndAnAction)
{
    QList<QAccessibleInterface *> tree;
    collectInterfaces(QAccessible::queryAccessibleInterface(&m_window), tree);
    for (const char *name : kOperable) {
        QWidget *widget = control(name);
        ASSERT_TRUE(widget) << name;
        // Matched by the widget the interface wraps, so the check does not depend on where in the
        // tree the control sits.
        const auto found = std::find_if(
            tree.begin(), tree.end(), [&](QAccessibleInterface *node) { return node->object() == widget; });
        ASSERT_NE(found, tree.end()) << name << " is not in the window's accessibility tree";
        QAccessibleInterface *node = *found;
        EXPECT_TRUE(node->role() == QAccessible::Button || node->role() == QAccessible::CheckBox
            || node->role() == QAccessible::ComboBox)
            << name << " role " << node->role();
        EXPECT_FALSE(node->text(QAccessible::Name).isEmpty()) << name;
        ASSERT_TRUE(node->actionInterface()) << name;
        EXPECT_FALSE(node->actionInterface()->actionNames().isEmpty()) << name;
        // Tab focus is one bit of the focus policy, present in both TabFocus and StrongFocus.
        EXPECT_TRUE(widget->focusPolicy() & Qt::TabFocus) << name;
    }
    // Nothing that can be pressed goes without a name.
    for (QAccessibleInterface *node : tree) {
        // This pass covers every node in the tree, including ones kOperable does not list.
        if (node->actionInterface() && !node->actionInterface()->actionNames().isEmpty()) {
            EXPECT_FALSE(node->text(QAccessible::Name).isEmpty())
                << "unnamed " << node->role() << " " << node->object()->objectName().toStdString();
        }
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(control("Updown(0)"))->text(QAccessible::Name),
        QStringLiteral("上一张"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(control("Label2"))->text(QAccessible::Name),
        QStringLiteral("多图缩放后翻页预览"));
    // The scale box is labelled by the caption in front of it, and its text
    // field, where the focus goes, is named after it.
    QAccessibleInterface *scaleBox = QAccessible::queryAccessibleInterface(control("comboSfbl"));
    // Each relation pairs the related interface with its kind; the first element is the interface
    // that labels the box.
    const auto labels = scaleBox->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.first().first->object(), control("Label1"));
    // An editable combo box hands the focus to its line edit, so that field carries the name as
    // well.
    auto *scaleField = static_cast<QComboBox *>(control("comboSfbl"))->lineEdit();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(scaleField)->text(QAccessible::Name),
        QStringLiteral("缩放比例"));
}

TEST_F(AccessibleWindowTest, PressingAnArrowThroughItsInterfacePagesLikeAClick)
{
    QAccessibleInterface *next = QAccessible::queryAccessibleInterface(control("Updown(1)"));
    // The press goes through the accessibility action, as assistive technology would send it;
    // processEvents lets anything it queued run.
    next->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    // Forward from 1, the last of two, wraps to 0; back from 0 wraps to 1.
    EXPECT_EQ(m_window.convertedPairs().shown(), 0);
    QAccessibleInterface *previous = QAccessible::queryAccessibleInterface(control("Updown(0)"));
    previous->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    EXPECT_EQ(m_window.convertedPairs().shown(), 1);

    QWidget *targetBox = control("TargetBox");
    ASSERT_TRUE(targetBox->isVisible());
    QAccessible::queryAccessibleInterface(control("Command1"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    EXPECT_FALSE(targetBox->isVisible());
}

TEST_F(AccessibleWindowTest, TabReachesEveryControlAndReturnOrSpacePressesIt)
{
    // Starting at the first control, Tab is pressed at most twelve times, stopping once all nine
    // controls are reached; names are kept in first-reached order, which must match kOperable.
    control("commSelect")->setFocus(Qt::TabFocusReason);
    QStringList reached;
    for (int i = 0; i < 12 && reached.size() < int(std::size(kOperable)); ++i) {
        QWidget *focused = QApplication::focusWidget();
        ASSERT_TRUE(focused);
        // The editable scale box's line edit stands for the box.
        QWidget *control
            = qobject_cast<QComboBox *>(focused->parentWidget()) ? focused->parentWidget() : focused;
        if (!reached.contains(control->objectName()))
            reached << control->objectName();
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    EXPECT_EQ(reached, QStringList(std::begin(kOperable), std::end(kOperable)));

    // Pressed where Tab brought the focus.
    auto tabTo = [&](const char *name) {
        // Each call restarts at commSelect and tabs at most twelve times, reporting whether the
        // focus reached the named control.
        control("commSelect")->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 12 && QApplication::focusWidget() != control(name); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return QApplication::focusWidget() == control(name);
    };
    ASSERT_TRUE(tabTo("Updown(1)"));
    // Return on the focused arrow pages forward from 1 to 0; the wait allows the page to happen on
    // a later event.
    QTest::keyClick(control("Updown(1)"), Qt::Key_Return);
    testing_support::waitFor([&] { return m_window.convertedPairs().shown() == 0; }, 2000);
    EXPECT_EQ(m_window.convertedPairs().shown(), 0);
    // Space then pages again, wrapping from 0 back to 1.
    QTest::keyClick(control("Updown(1)"), Qt::Key_Space);
    EXPECT_EQ(m_window.convertedPairs().shown(), 1);

    QStringList opened;
    // The opener records folders instead of opening them; Space and Return on the focused caption
    // must each open the temporary folder once.
    m_window.setFolderOpener([&](const QString &folder) {
        opened << folder;
        return common::Outcome::success();
    });
    QWidget *label = control("Label2");
    ASSERT_TRUE(tabTo("Label2"));
    QTest::keyClick(label, Qt::Key_Space);
    QTest::keyClick(label, Qt::Key_Return);
    testing_support::waitFor([&] { return opened.size() == 2; }, 2000);
    EXPECT_EQ(opened, QStringList({m_dir.path(), m_dir.path()}));
}

// A focused picture or caption shows a frame; unfocused it looks exactly as
// the bare picture or the plain caption it stands for.
TEST_F(AccessibleWindowTest, FocusShowsAFrameAndOtherwiseNothingChanges)
{
    // The same caption as a plain label in the same place.
    QWidget *caption = control("Label2");
    // A plain label with the caption's palette, geometry and text; unfocused, the caption must
    // grab to exactly the same pixels.
    QLabel plain(QStringLiteral("多图缩放后翻页预览"), &m_window);
    plain.setPalette(caption->palette());
    plain.setGeometry(caption->geometry());
    plain.show();
    const QImage asLabel = plain.grab().toImage();
    plain.hide();
    const QImage asButton = caption->grab().toImage();
    EXPECT_EQ(asButton, asLabel);

    for (const char *name : {"Label2", "Updown(0)"}) {
        QWidget *widget = control(name);
        const QImage unfocused = widget->grab().toImage();
        // Tab focus must change the grabbed image, and clearing the focus must restore the
        // unfocused grab pixel for pixel.
        widget->setFocus(Qt::TabFocusReason);
        EXPECT_NE(widget->grab().toImage(), unfocused) << name << " shows no focus";
        widget->clearFocus();
        EXPECT_EQ(widget->grab().toImage(), unfocused) << name;
    }
}

// Pictures that do nothing on a click take no focus.
TEST_F(AccessibleWindowTest, InertPicturesTakeNoFocus)
{
    // These six widgets take no focus, so Tab passes them by.
    for (const char *name : {"SourceDisp", "TargetDisp", "SourceBox", "TargetBox", "Label3", "Label6"})
        EXPECT_EQ(control(name)->focusPolicy(), Qt::NoFocus) << name;
}

} // namespace
} // namespace resizer
