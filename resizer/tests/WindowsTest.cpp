#include "resizer/core/PairHistory.h"
#include "resizer/ui/MainWindow.h"
#include "resizer/ui/ProgressWindow.h"

#include "TestPictures.h"
#include "testing/WaitFor.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace resizer {
namespace {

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
            const QString file = m_dir.filePath(QStringLiteral("照片 %1.jpg").arg(i));
            test::patterned(size.width(), size.height()).save(file, "JPEG");
            files << file;
        }
        return files;
    }
    // Every batch of `window` from now on runs to its end and closes itself.
    static void closeProgressWhenDone(MainWindow &window)
    {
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
    QObject::connect(&window, &MainWindow::progressOpened, [&](QWidget *widget) {
        auto *progress = static_cast<ProgressWindow *>(widget);
        seen << text(progress, "Label1");
        progress->setFolderOpener([&](const QString &folder) { openedFolder = folder; });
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
    EXPECT_EQ(bitmaps(), (QStringList {"照片 0_20p.bmp", "照片 1_20p.bmp", "照片 2_20p.bmp"}));
    ASSERT_EQ(window.convertedPairs().convertedCount(), 3);
    EXPECT_EQ(window.convertedPairs().shown(), 2);
    EXPECT_TRUE(window.selectedFiles().isEmpty());
    EXPECT_EQ(window.sizeBeforeCaption(), QStringLiteral("缩放前:360 X 480"));
    EXPECT_EQ(window.sizeAfterCaption(), QStringLiteral("缩放后:72 X 96"));
    EXPECT_EQ(window.targetPreview()->size(), QSize(128, 96));

    window.page(1);
    EXPECT_EQ(window.convertedPairs().shown(), 0);
    window.page(-1);
    EXPECT_EQ(window.convertedPairs().shown(), 2);
}

TEST_F(WindowsTest, ShrinkingToNothingIsQuiet)
{
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous
        = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &m) {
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
    for (const char *typed : {"100%", "100", "150.5%", "abc"}) {
        box->setEditText(QString::fromLatin1(typed));
        window.startBatch();
        EXPECT_EQ(opened, 0) << typed;
    }
    box->setEditText(QStringLiteral("35"));
    EXPECT_FLOAT_EQ(window.scaleFactor(), 0.35f);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(box->lineEdit(), &enter);
    EXPECT_EQ(box->count(), 8) << "typed text is not added to the choices";
    EXPECT_FLOAT_EQ(window.scaleFactor(), 0.35f);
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
    ASSERT_EQ(window.convertedPairs().shown(), 1);

    QFile::remove(files.at(0));
    const qint64 targetShown = window.targetPreview()->pixmap().cacheKey();
    window.page(1);
    EXPECT_EQ(window.convertedPairs().shown(), 1);
    EXPECT_EQ(window.targetPreview()->pixmap().cacheKey(), targetShown);
}

TEST_F(WindowsTest, CancelAfterCompletionTakesTwoPresses)
{
    PairHistory history;
    ProgressWindow progress(makeJpegs(1, QSize(40, 30)), 0.5f, history);
    progress.setFolderOpener({});
    bool ended = false;
    QObject::connect(&progress, &ProgressWindow::runEnded, [&] { ended = true; });
    progress.show();
    testing_support::waitFor([&] { return ended; }, 10000);
    ASSERT_TRUE(ended);
    EXPECT_EQ(history.convertedCount(), 1) << "a one-file batch completes";
    EXPECT_EQ(text(&progress, "Label1"), QStringLiteral("缩放已完成"));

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
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ProgressWindow progress(QStringList {pipe} + makeJpegs(1, QSize(40, 30)), 0.5f, history);
    progress.setFolderOpener({});
    bool ended = false;
    QObject::connect(&progress, &ProgressWindow::runEnded, [&] { ended = true; });
    progress.show();
    ASSERT_TRUE(testing_support::waitFor([&] { return ended; }, 10000));
    EXPECT_EQ(text(&progress, "Label1"), QStringLiteral("缩放已完成"));
    ASSERT_EQ(progress.skippedFiles().size(), 1);
    EXPECT_TRUE(progress.skippedFiles().first().startsWith(pipe));
    EXPECT_EQ(history.convertedCount(), 1);
}

TEST_F(WindowsTest, ClosingMidRunStopsAndRecordsEveryBitmapWritten)
{
    PairHistory history;
    ProgressWindow progress(makeJpegs(12, QSize(1200, 900)), 1.5f, history);
    QObject::connect(&progress, &ProgressWindow::runEnded, [] {});
    progress.show();
    ASSERT_TRUE(
        testing_support::waitFor([&] { return text(&progress, "lblstatus").contains(" << "); }, 10000));
    QElapsedTimer clock;
    clock.start();
    progress.reject();
    EXPECT_LT(clock.elapsed(), 2000) << "closing returns without waiting for the file in progress";
    // The worker may still finish what it was doing; once it is gone nothing
    // more can be written, and whatever it wrote is on record.
    ASSERT_TRUE(testing_support::waitFor([&] { return !progress.running(); }, 10000));
    QCoreApplication::processEvents();
    const QStringList written = bitmaps();
    EXPECT_LT(written.size(), 12);
    EXPECT_EQ(written.size(), history.convertedCount());
}

} // namespace
} // namespace resizer
