// The recorder's window in both builds: layout, and the buttons driving the
// capture service on its test pattern (or with no picture at all).
#include <QAccessible>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>

#include <gtest/gtest.h>

#include "AviFacts.h"
#include "FileSizeLimit.h"
#include "common/EnterClicksButton.h"
#include "common/SystemError.h"
#include "recorder/core/DateTimeText.h"
#include "recorder/core/GstCapture.h"
#include "recorder/core/NoCapture.h"
#include "recorder/ui/RecorderWindow.h"
#include "testing/WaitFor.h"

using namespace recorder;
using testing_support::waitFor;

namespace {

// A capture service on the built-in test pattern, for tests that need moving pictures without a
// camera.
std::unique_ptr<CaptureService> testPattern()
{
    CaptureSource source;
    source.kind = CaptureSource::Kind::TestPattern;
    return GstCapture::create(source);
}

// A capture whose recording only pretends, and whose source can be lost
// while recording, as a camera pulled out.
class StandInCapture : public CaptureService {
public:
    // Nothing to start, since there is no real source.
    void start(QSize) override { }
    QImage previewFrame() const override { return {}; }
    // A non-null frame, so taking a photo has something to save, while the preview stays empty.
    QImage currentFrame() const override { return QImage(8, 8, QImage::Format_RGB32); }
    bool hasPicture() const override { return true; }
    QString problem() const override { return m_problem; }
    common::Outcome startRecording(const QString &) override
    {
        m_recording = true;
        return common::Outcome::success();
    }
    common::Outcome stopRecording() override
    {
        m_recording = false;
        return common::Outcome::success();
    }
    bool recording() const override { return m_recording; }

    // Sets the problem, then emits problemChanged and recordingBroken with it. Connections in the
    // same thread run at once, so the window has reacted by the time this returns.
    void loseSource()
    {
        m_problem = QStringLiteral("摄像头已停止工作。");
        emit problemChanged();
        emit recordingBroken(m_problem);
    }

private:
    // Empty until loseSource is called.
    QString m_problem;
    bool m_recording = false;
};

// make builds the RecorderBuild for one of the two builds: its captions, colours and about texts.
struct BuildCase {
    const char *name;
    RecorderBuild (*make)();
};

// Runs each test once per build. dir is declared before window, so the window is destroyed first
// and any file it writes while closing still lands in an existing folder.
class EachBuild : public ::testing::TestWithParam<BuildCase> {
protected:
    // A window on the given capture, its files in a folder of the test's own.
    void open(std::unique_ptr<CaptureService> capture)
    {
        // The build is kept so tests can compare the window's texts with it. Photos and the video
        // go into the test's folder, and the warning sink adds each warning to warnings, where
        // tests count and search them.
        build = GetParam().make();
        RecorderFiles files {PhotoStore(dir.filePath(QStringLiteral("照片")), QString()),
            dir.filePath(QStringLiteral("CAPTURE.avi"))};
        window = std::make_unique<RecorderWindow>(build, std::move(capture), std::move(files));
        window->setWarningSink([this](QWidget *, const QString &text) { warnings << text; });
        window->show();
    }

    // Finds a control by its object name, checking for a QPushButton unless another type is given.
    // A missing control is reported as a failure that names it.
    template <typename T = QPushButton> T *control(const char *name)
    {
        T *found = window->findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // A real mouse click, so the button's own click path runs.
    void click(const char *name) { QTest::mouseClick(control(name), Qt::LeftButton); }

    // Polls hasPicture for up to ten seconds.
    bool waitForPicture()
    {
        return waitFor([&] { return window->capture()->hasPicture(); }, 10000);
    }

    QStringList photos() const { return QDir(dir.filePath(QStringLiteral("照片"))).entryList(QDir::Files); }
    QString video() const { return dir.filePath(QStringLiteral("CAPTURE.avi")); }

    QTemporaryDir dir;
    RecorderBuild build;
    std::unique_ptr<RecorderWindow> window;
    QStringList warnings;
};

// Every named control must lie inside the window, the record button must carry the build's
// caption, and the clock must show text that parses as yyyy-M-d H:mm:ss.
TEST_P(EachBuild, ShowsEveryControlInsideTheWindowAndTheClockWhole)
{
    open(std::make_unique<NoCapture>(QStringLiteral("没有找到摄像头。")));
    EXPECT_EQ(window->windowTitle(), build.caption);
    EXPECT_EQ(window->palette().color(QPalette::Window), build.background);
    for (const char *name :
        {"Pic", "Command3", "Image1", "Shape1", "Command4", "Command1", "Command5", "Command7", "Command2",
            "Label1", "Text2", "Label2", "Text1", "Command6", "lblLength", "txtLength", "lblStatus"}) {
        const QWidget *widget = control<QWidget>(name);
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(window->rect().contains(widget->geometry())) << name << " lies outside the window";
    }
    EXPECT_EQ(control("Command1")->text(), build.recordCaption);

    QLineEdit *clock = control<QLineEdit>("Text2");
    // Two-digit month, day and hour give the longest text the clock shows, 19 characters, which
    // must fit in the field less 8 pixels.
    const QString longest = clockText(QDateTime(QDate(2026, 12, 28), QTime(23, 58, 58)));
    EXPECT_LE(clock->fontMetrics().horizontalAdvance(longest), clock->width() - 8);
    EXPECT_TRUE(QDateTime::fromString(clock->text(), QStringLiteral("yyyy-M-d H:mm:ss")).isValid())
        << clock->text().toStdString();
}

// Two clicks within the same second must give two files, the second one numbered. The saved photo
// is a 640x480 JPEG, and the thumbnail label gets a pixmap.
TEST_P(EachBuild, PhotoWritesTheFrameAsJpegAndShowsItsThumbnail)
{
    open(testPattern());
    ASSERT_TRUE(waitForPicture());
    click("Command3");
    click("Command3");
    ASSERT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(photos().size(), 2) << "the second photo of a second must not replace the first";
    QImageReader reader(QDir(dir.filePath(QStringLiteral("照片"))).filePath(photos().first()));
    EXPECT_EQ(reader.format(), "jpeg");
    EXPECT_EQ(reader.size(), QSize(640, 480));
    EXPECT_FALSE(control<QLabel>("Image1")->pixmap().isNull());
}

// The window is never shown. The program folder is blocked by a file, so both photos go to the
// fallback, yet only one warning names that folder.
TEST_P(EachBuild, PhotosGoingToTheFallbackFolderAreSaidOnce)
{
    build = GetParam().make();
    QFile blocker(dir.filePath(QStringLiteral("installed")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // the program folder can't hold 照片
    const QString fallback = dir.filePath(QStringLiteral("pictures/照片"));
    window = std::make_unique<RecorderWindow>(build, std::make_unique<StandInCapture>(),
        RecorderFiles {PhotoStore(dir.filePath(QStringLiteral("installed/照片")), fallback), video()});
    window->setWarningSink([this](QWidget *, const QString &text) { warnings << text; });
    click("Command3");
    click("Command3");
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings.first().contains(QDir::toNativeSeparators(fallback)))
        << warnings.first().toStdString();
    EXPECT_EQ(QDir(fallback).entryList(QDir::Files).size(), 2);
}

// The record button flips between the build's record and stop captions. Calling tick directly
// refreshes the status without waiting on a timer: it shows the elapsed time and a size in KB or
// MB while recording, and is empty after stopping.
TEST_P(EachBuild, RecordButtonStartsAndStopsARecording)
{
    open(testPattern());
    ASSERT_TRUE(waitForPicture());
    click("Command1");
    ASSERT_TRUE(window->recording());
    EXPECT_EQ(control("Command1")->text(), build.stopCaption);
    ASSERT_TRUE(recorder_test::waitForRecordingToGrow(dir.path()));
    window->tick();
    const QString status = control<QLabel>("lblStatus")->text();
    EXPECT_TRUE(status.contains(QStringLiteral("录像中 0:00:0"))) << status.toStdString();
    EXPECT_TRUE(status.contains(QStringLiteral(" KB")) || status.contains(QStringLiteral(" MB")))
        << status.toStdString();
    click("Command1");
    EXPECT_FALSE(window->recording());
    EXPECT_EQ(control("Command1")->text(), build.recordCaption);
    EXPECT_TRUE(control<QLabel>("lblStatus")->text().isEmpty());
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
    const auto facts = recorder_test::readAvi(video());
    EXPECT_TRUE(facts.wellFormed);
    EXPECT_GT(facts.frameChunks, 5);
}

// Command2 closes the window, which must complete the recording so every chunk decodes.
TEST_P(EachBuild, ClosingTheWindowCompletesTheRecording)
{
    open(testPattern());
    ASSERT_TRUE(waitForPicture());
    click("Command1");
    ASSERT_TRUE(recorder_test::waitForRecordingToGrow(dir.path()));
    click("Command2");
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->recording());
    const auto facts = recorder_test::readAvi(video());
    EXPECT_TRUE(facts.wellFormed);
    EXPECT_EQ(recorder_test::decodedFrames(video()), facts.frameChunks);
}

// Once recording, the file size limit is set to the in-progress file's size plus 100 kB, so a
// later write fails with EFBIG. The limit object lives only for this block, which ends as soon as
// a warning arrives. The recording must then stop with a warning that names the video path and the
// reason, and the file must stay playable.
TEST_P(EachBuild, AFullDiskStopsTheRecordingWithAMessageAndKeepsItPlayable)
{
    open(testPattern());
    ASSERT_TRUE(waitForPicture());
    click("Command1");
    ASSERT_TRUE(recorder_test::waitForRecordingToGrow(dir.path()));
    {
        const QFileInfoList parts = recorder_test::recordingsInProgress(dir.path());
        ASSERT_EQ(parts.size(), 1);
        recorder_test::FileSizeLimit limit(rlim_t(parts.first().size() + 100 * 1000));
        ASSERT_TRUE(waitFor([&] { return !warnings.isEmpty(); }));
    }
    EXPECT_FALSE(window->recording());
    EXPECT_EQ(control("Command1")->text(), build.recordCaption);
    EXPECT_TRUE(warnings.first().contains(QDir::toNativeSeparators(video())))
        << warnings.first().toStdString();
    EXPECT_TRUE(warnings.first().contains(common::reasonForErrno(EFBIG))) << warnings.first().toStdString();
    const auto facts = recorder_test::readAvi(video());
    EXPECT_TRUE(facts.wellFormed);
    EXPECT_GT(facts.frameChunks, 5);
    EXPECT_EQ(recorder_test::decodedFrames(video()), facts.frameChunks);
}

TEST_P(EachBuild, ALostSourceEndsTheRecordingAndSaysWhereItIs)
{
    auto capture = std::make_unique<StandInCapture>();
    StandInCapture *standIn = capture.get();
    open(std::move(capture));
    click("Command1");
    ASSERT_TRUE(window->recording());
    standIn->loseSource();
    EXPECT_FALSE(window->recording());
    EXPECT_EQ(control("Command1")->text(), build.recordCaption);
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings.first().contains(QStringLiteral("摄像头已停止工作")));
    EXPECT_TRUE(warnings.first().contains(QDir::toNativeSeparators(video())));
}

// With no picture, photo and record each give one warning and write nothing, not even a hidden
// file in the test's folder.
TEST_P(EachBuild, WithoutAPicturePhotoAndRecordSaySoAndWriteNothing)
{
    open(std::make_unique<NoCapture>(QStringLiteral("没有找到摄像头。")));
    click("Command3");
    click("Command1");
    ASSERT_EQ(warnings.size(), 2);
    for (const QString &warning : warnings)
        EXPECT_TRUE(warning.contains(QStringLiteral("没有画面"))) << warning.toStdString();
    EXPECT_FALSE(window->recording());
    EXPECT_EQ(control("Command1")->text(), build.recordCaption);
    EXPECT_TRUE(photos().isEmpty());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// The video folder is blocked by a plain file, so the record button gives one warning naming the
// video path and no recording runs.
TEST_P(EachBuild, UnwritableVideoFolderGivesAMessage)
{
    build = GetParam().make();
    QFile blocker(dir.filePath(QStringLiteral("home")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    const QString blockedVideo = dir.filePath(QStringLiteral("home/CAPTURE.avi"));
    window = std::make_unique<RecorderWindow>(
        build, testPattern(), RecorderFiles {PhotoStore(dir.path(), {}), blockedVideo});
    window->setWarningSink([this](QWidget *, const QString &text) { warnings << text; });
    ASSERT_TRUE(waitForPicture());
    click("Command1");
    EXPECT_FALSE(window->recording());
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings.first().contains(QDir::toNativeSeparators(blockedVideo)));
}

// A recording is already running when the timed one is armed two seconds ahead. When it fires, the
// running recording is completed into the video file and the timed one starts, so recording()
// stays true.
TEST_P(EachBuild, TimedRecordingCompletesTheRunningOneAndStartsOnItsSecond)
{
    open(testPattern());
    ASSERT_TRUE(waitForPicture());
    click("Command1"); // a recording already running
    ASSERT_TRUE(window->recording());
    control<QLineEdit>("Text1")->setText(clockText(QDateTime::currentDateTime().addSecs(2)));
    click("Command6");
    // The running recording becomes the video file, the timed one runs on.
    ASSERT_TRUE(waitFor([&] { return QFile::exists(video()); }, 5000));
    EXPECT_TRUE(window->recording());
    EXPECT_TRUE(recorder_test::readAvi(video()).wellFormed);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
}

// While armed, the button stays pressed, the tooltip and status show the target, and the target
// field is read-only. The recording starts within five seconds, the button is released on firing,
// and the two-second length ends it within six.
TEST_P(EachBuild, ATimedRecordingShowsItIsArmedAndStopsAfterItsLength)
{
    open(testPattern());
    ASSERT_TRUE(waitForPicture());
    const QString target = clockText(QDateTime::currentDateTime().addSecs(2));
    control<QLineEdit>("Text1")->setText(target);
    control<QTimeEdit>("txtLength")->setTime(QTime(0, 0, 2));
    click("Command6");
    ASSERT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(control("Command6")->isChecked());
    EXPECT_TRUE(control("Command6")->toolTip().contains(target));
    EXPECT_TRUE(control<QLabel>("lblStatus")->text().contains(target));
    EXPECT_TRUE(control<QLineEdit>("Text1")->isReadOnly()) << "what is armed stays as armed";

    ASSERT_TRUE(waitFor([&] { return window->recording(); }, 5000));
    EXPECT_FALSE(control("Command6")->isChecked()) << "fired, so no longer armed";
    ASSERT_TRUE(waitFor([&] { return !window->recording(); }, 6000)) << "the length ends it";
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
    const auto facts = recorder_test::readAvi(video());
    EXPECT_TRUE(facts.wellFormed);
    // Two seconds at 30 frames per second, give or take a tick.
    EXPECT_GE(facts.frameChunks, 30);
    EXPECT_LE(facts.frameChunks, 100);
}

// Arming needs no picture. A second click disarms: the field becomes editable again, the status
// clears, and no warning is given.
TEST_P(EachBuild, ASecondClickDisarmsTheTimedRecording)
{
    open(std::make_unique<NoCapture>(QString()));
    control<QLineEdit>("Text1")->setText(clockText(QDateTime::currentDateTime().addSecs(3600)));
    click("Command6");
    ASSERT_TRUE(control("Command6")->isChecked());
    click("Command6");
    EXPECT_FALSE(control("Command6")->isChecked());
    EXPECT_FALSE(control<QLineEdit>("Text1")->isReadOnly());
    EXPECT_TRUE(control<QLabel>("lblStatus")->text().isEmpty());
    EXPECT_TRUE(warnings.isEmpty());
}

// A past time, text that is not a time, and a time written with slashes are each refused with one
// warning, leaving the button up. warnings is cleared before each target so it counts only that
// one.
TEST_P(EachBuild, ATimedRecordingTheClockCannotReachIsNotArmed)
{
    open(std::make_unique<NoCapture>(QString()));
    for (const QString &target : {QStringLiteral("2014-1-6 17:23:00"), QStringLiteral("明天早上"),
             clockText(QDateTime::currentDateTime().addSecs(3600))
                 .replace(QLatin1Char('-'), QLatin1Char('/'))}) {
        warnings.clear();
        control<QLineEdit>("Text1")->setText(target);
        click("Command6");
        EXPECT_FALSE(control("Command6")->isChecked()) << target.toStdString();
        EXPECT_EQ(warnings.size(), 1) << target.toStdString();
    }
}

// Every control a user operates, as assistive technology sees it.
const char *const kOperable[] = {"Command3", "Command4", "Command1", "Command5", "Command7", "Command2",
    "Text2", "Text1", "txtLength", "Command6"};

// Each operable control must have a name, one of four roles, and at least one action. The three
// fields take their names from the captions in front of them. Pressing the timed-recording button
// through its action arms it, and its description then holds the target text.
TEST_P(EachBuild, EveryControlHasARoleANameAndAnAction)
{
    open(std::make_unique<NoCapture>(QString()));
    for (const char *name : kOperable) {
        QAccessibleInterface *control = QAccessible::queryAccessibleInterface(this->control<QWidget>(name));
        ASSERT_NE(control, nullptr) << name;
        EXPECT_FALSE(control->text(QAccessible::Name).trimmed().isEmpty()) << name;
        // The timed-recording button stays pressed while armed: a check box
        // to assistive technology.
        EXPECT_TRUE(control->role() == QAccessible::Button || control->role() == QAccessible::CheckBox
            || control->role() == QAccessible::EditableText || control->role() == QAccessible::SpinBox)
            << name << " role " << int(control->role());
        QAccessibleActionInterface *actions = control->actionInterface();
        ASSERT_NE(actions, nullptr) << name;
        EXPECT_FALSE(actions->actionNames().isEmpty()) << name;
    }
    // The fields are named after the captions in front of them.
    for (auto [field, caption] :
        {std::pair {"Text2", "北京时间"}, std::pair {"Text1", "定时"}, std::pair {"txtLength", "时长"}}) {
        EXPECT_EQ(QAccessible::queryAccessibleInterface(control<QWidget>(field))->text(QAccessible::Name),
            QString::fromUtf8(caption));
    }
    // Pressing through the interface does what a click does.
    control<QLineEdit>("Text1")->setText(clockText(QDateTime::currentDateTime().addSecs(3600)));
    QAccessibleActionInterface *timerActions
        = QAccessible::queryAccessibleInterface(control("Command6"))->actionInterface();
    timerActions->doAction(timerActions->actionNames().first());
    // Waits rather than reading at once, since the action need not take effect within doAction.
    ASSERT_TRUE(waitFor([&] { return control("Command6")->isChecked(); }));
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(control("Command6"))
                    ->text(QAccessible::Description)
                    .contains(control<QLineEdit>("Text1")->text()));
}

// Tab is pressed twice as many times as there are controls, so every control can be reached from
// the starting one. With the filter installed, Return on the focused timed-recording button
// presses it. The filter is removed straight after, so it lasts for that key only.
TEST_P(EachBuild, TabReachesEveryControlAndReturnPressesAButton)
{
    open(std::make_unique<NoCapture>(QString()));
    QApplication::setActiveWindow(window.get());
    control("Command3")->setFocus();
    QSet<QString> reached;
    for (int i = 0; i < 2 * int(std::size(kOperable)); ++i) {
        QWidget *focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        // The time box's own line edit stands for the box.
        reached.insert(focus->objectName().isEmpty() && focus->parentWidget()
                ? focus->parentWidget()->objectName()
                : focus->objectName());
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    for (const char *name : kOperable)
        EXPECT_TRUE(reached.contains(QLatin1String(name))) << name << " is not reached by Tab";

    control<QLineEdit>("Text1")->setText(clockText(QDateTime::currentDateTime().addSecs(3600)));
    control("Command6")->setFocus();
    common::EnterClicksButton enterClicks; // as the program sets up
    qApp->installEventFilter(&enterClicks);
    QTest::keyClick(control("Command6"), Qt::Key_Return);
    qApp->removeEventFilter(&enterClicks);
    EXPECT_TRUE(control("Command6")->isChecked());
}

// setCameras takes a lister and an opener. With one camera there is no menu and the picture takes
// no focus; with two, a menu exists and Tab reaches the picture. Choosing the second camera first
// completes the running recording, then opens /dev/video2. The new capture's problem is the camera
// name, which shows which camera opened, and its menu item is checked.
TEST_P(EachBuild, ARightClickSwitchesAmongTwoCameras)
{
    auto first = std::make_unique<StandInCapture>();
    StandInCapture *running = first.get();
    open(std::move(first));
    QList<Camera> present {{QStringLiteral("Front"), QStringLiteral("/dev/video0")}};
    QStringList opened;
    const auto listCameras = [&] { return present; };
    const auto openCamera = [&](const Camera &camera) -> std::unique_ptr<CaptureService> {
        opened << camera.path;
        return std::make_unique<NoCapture>(camera.name);
    };
    window->setCameras(listCameras, openCamera);
    EXPECT_EQ(window->cameraMenu(), nullptr) << "one camera: nothing to choose";

    EXPECT_EQ(control<QWidget>("Pic")->focusPolicy(), Qt::NoFocus);

    present.append({QStringLiteral("Back"), QStringLiteral("/dev/video2")});
    window->setCameras(listCameras, openCamera);
    EXPECT_TRUE(control<QWidget>("Pic")->focusPolicy() & Qt::TabFocus) << "the keyboard reaches the menu too";
    click("Command1");
    ASSERT_TRUE(running->recording());
    // The menu is returned as a unique_ptr, so it is owned here and destroyed at the end of the
    // test.
    std::unique_ptr<QMenu> menu = window->cameraMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_TRUE(menu->actions().at(1)->text().contains(QStringLiteral("Back")));
    menu->actions().at(1)->trigger();
    EXPECT_EQ(opened, QStringList {QStringLiteral("/dev/video2")});
    EXPECT_EQ(window->capture()->problem(), QStringLiteral("Back"));
    EXPECT_EQ(control("Command1")->text(), build.recordCaption) << "the recording was completed first";
    EXPECT_TRUE(window->cameraMenu()->actions().at(1)->isChecked());
}

// Command7 opens a visible top-level window named Form2. Its title, and whether the main window
// owns it, come from the build. Every about line must appear among its labels, and the last four
// lines must name this build as the maker and never the other one, in any case.
TEST_P(EachBuild, AboutWindowHasTheBuildsTextsAndOwner)
{
    open(std::make_unique<NoCapture>(QString()));
    click("Command7");
    QWidget *about = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("Form2") && w->isVisible())
            about = w;
    }
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->windowTitle(), build.about.caption);
    EXPECT_EQ(about->parentWidget() == window.get(), build.about.ownedByMainWindow);
    QStringList texts;
    for (const QLabel *label : about->findChildren<QLabel *>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(build.about.title));
    for (const QString &line : build.about.lines)
        EXPECT_TRUE(texts.contains(line)) << line.toStdString();
    // Each build names itself as the maker, never the other.
    const QString other = build.programName == QLatin1String("Vigilcam") ? QStringLiteral("Camvigil")
                                                                         : QStringLiteral("Vigilcam");
    const QString maker = build.about.lines.mid(build.about.lines.size() - 4).join(QLatin1Char('\n'));
    EXPECT_TRUE(maker.contains(QStringLiteral("开发者：%1").arg(build.programName))) << maker.toStdString();
    EXPECT_FALSE(maker.contains(other, Qt::CaseInsensitive)) << maker.toStdString();
    about->close();
}

// Each test runs for both builds, named after them in the test names.
INSTANTIATE_TEST_SUITE_P(Recorder, EachBuild,
    ::testing::Values(BuildCase {"Vigilcam", &firstBuild}, BuildCase {"Camvigil", &secondBuild}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
