/*
 * Runs the recorder's main window. It lays out the controls from the build's form-unit rectangles,
 * shows the capture service's preview and problems, and drives photos, recording, timed recording,
 * the camera menu and the About window. A clock timer that re-arms itself calls tick() once a
 * second. Each tick refreshes the clock and status and asks the timed recording whether to start
 * or stop. Both closeEvent and the destructor stop a running recording through the capture
 * service, and every warning goes through m_warn.
 */
#include "recorder/ui/RecorderWindow.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimeEdit>
#include <QTimer>

#include <cstdio>

#include "common/Desktop.h"
#include "common/MessageBoxes.h"
#include "common/Units.h"
#include "recorder/core/DateTimeText.h"
#include "recorder/core/LeftoverRecordings.h"
#include "recorder/ui/AboutWindow.h"
#include "recorder/ui/PreviewView.h"
#include "skin/AttachSkin.h"

namespace recorder {

namespace {

// The clock ticks just after each full second: a timer of a plain 1000 ms
// drifts against the clock and now and then steps over a second, which a
// timed recording set to that second would miss.
constexpr int kTickAfterSecondMs = 5;
const QString kDefaultTarget = QStringLiteral("2014-1-6 17:23:00");
const QColor kClockCaptionColour(0xFF, 0x80, 0x80);
const QColor kStatusColour(0xFF, 0xB0, 0x40);
const QString kClockFormat = QStringLiteral("yyyy-M-d H:mm:ss");

// Hours are not wrapped at 24: 3725 s gives "1:02:05", and 90000 s gives "25:00:00".
QString durationText(qint64 seconds)
{
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// Uses decimal units: 999,999 bytes gives "999 KB", 1,500,000 gives "1.5 MB", and 2,500,000,000
// gives "2.50 GB".
QString sizeText(qint64 bytes)
{
    if (bytes < 1000 * 1000)
        return QStringLiteral("%1 KB").arg(bytes / 1000);
    if (bytes < qint64(1000) * 1000 * 1000)
        return QStringLiteral("%1 MB").arg(double(bytes) / 1e6, 0, 'f', 1);
    return QStringLiteral("%1 GB").arg(double(bytes) / 1e9, 0, 'f', 2);
}

// Converts a form-unit rectangle to pixels and names the widget after its form control, so it can
// be found by object name.
template <typename Widget> Widget *place(Widget *widget, const char *objectName, const QRect &units)
{
    widget->setObjectName(QLatin1String(objectName));
    widget->setGeometry(common::pixelsFromUnits(units));
    return widget;
}

QPushButton *makeButton(QWidget *parent, const char *objectName, const QString &text, const QRect &units)
{
    return place(new QPushButton(text, parent), objectName, units);
}

// Every label is bold at 9 points; only the colour differs from caption to caption.
QLabel *makeLabel(
    QWidget *parent, const char *objectName, const QString &text, const QRect &units, const QColor &colour)
{
    QLabel *label = place(new QLabel(text, parent), objectName, units);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSize(9);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

QLineEdit *makeTextBox(QWidget *parent, const char *objectName, const QString &text, const QRect &units)
{
    QLineEdit *box = place(new QLineEdit(text, parent), objectName, units);
    // Zero margins give the text the whole width measured below.
    box->setTextMargins(0, 0, 0, 0);
    // The boxes are only 121 pixels wide: from 9 points down, the largest
    // font that shows the longest clock text whole.
    const QString longest = clockText(QDateTime(QDate(2000, 12, 28), QTime(20, 0, 0)));
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    // The 4 pixels taken off leave a little slack inside the style's content rectangle.
    const int room = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box).width() - 4;
    QFont font = box->font();
    // Steps down by half a point from 9 to 6. If no size fits, the loop ends with the font at 6
    // points, the last size set.
    for (qreal points = 9; points >= 6; points -= 0.5) {
        font.setPointSizeF(points);
        if (QFontMetrics(font).horizontalAdvance(longest) <= room)
            break;
    }
    box->setFont(font);
    return box;
}

} // namespace

// Order matters here. buildControls creates m_preview before attachCapture connects to it and
// starts the capture at the preview's inner size. tick() then fills in the clock at once and arms
// the clock timer.
RecorderWindow::RecorderWindow(
    const RecorderBuild &build, std::unique_ptr<CaptureService> capture, RecorderFiles files, QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_build(build)
    , m_capture(std::move(capture))
    , m_files(std::move(files))
    , m_warn(&common::showWarning)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(build.caption);
    // The height comes from shownClientHeight rather than the layout's own, so the timed-recording
    // row shows.
    setFixedSize(
        common::pixelsFromUnits(build.clientWidth), common::pixelsFromUnits(shownClientHeight(build)));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, build.background);
    setPalette(palette);
    buildControls();

    attachCapture();
    m_preview->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_preview, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        // cameraMenu returns nothing when there are fewer than two cameras or no opener, and then
        // no menu shows.
        if (std::unique_ptr<QMenu> menu = cameraMenu())
            menu->exec(m_preview->mapToGlobal(at));
    });

    tick();
    attachSkin(this);
    // Once the window shows, so the message has it for a parent.
    QTimer::singleShot(0, this, &RecorderWindow::recoverLeftovers);
}

void RecorderWindow::attachCapture()
{
    // Signals are connected before start(), so no early preview or problem is lost. This runs at
    // construction and again after each camera switch.
    connect(m_capture.get(), &CaptureService::previewChanged, this,
        [this] { m_preview->showFrame(m_capture->previewFrame()); });
    connect(m_capture.get(), &CaptureService::problemChanged, this,
        [this] { m_preview->showProblem(m_capture->problem()); });
    connect(m_capture.get(), &CaptureService::recordingBroken, this, &RecorderWindow::onRecordingBroken);
    // The current problem is shown at once, before any signal comes.
    m_preview->showProblem(m_capture->problem());
    m_capture->start(m_preview->contentsRect().size());
}

void RecorderWindow::setCameras(CameraList list, CameraOpener open)
{
    m_listCameras = std::move(list);
    m_openCamera = std::move(open);
    // With cameras to choose among, the picture takes the keyboard's focus
    // too, so the menu key or Shift+F10 opens the same menu.
    if (m_listCameras && m_listCameras().size() > 1) {
        // The camera count is read only here, so focus depends on the cameras present when
        // setCameras runs. The menu itself lists the cameras again each time.
        m_preview->setFocusPolicy(Qt::TabFocus);
        m_preview->setAccessibleDescription(QStringLiteral("按菜单键选择摄像头"));
    }
}

std::unique_ptr<QMenu> RecorderWindow::cameraMenu()
{
    // Listed again on every request, so the menu follows cameras added or removed since the last
    // one.
    const QList<Camera> cameras = m_listCameras ? m_listCameras() : QList<Camera>();
    if (cameras.size() < 2 || !m_openCamera)
        return nullptr;
    auto menu = std::make_unique<QMenu>(this);
    menu->setObjectName(QStringLiteral("cameraMenu"));
    menu->setTitle(QStringLiteral("选择摄像头"));
    for (const Camera &camera : cameras) {
        QAction *action = menu->addAction(
            QStringLiteral("%1（%2）").arg(camera.name, QDir::toNativeSeparators(camera.path)));
        action->setCheckable(true);
        // Ticks the entry whose path matches m_cameraPath, which only switchCamera sets.
        action->setChecked(camera.path == m_cameraPath);
        // The list is local to this call and gone by the time the menu runs, so each action keeps
        // its own copy of its camera.
        connect(action, &QAction::triggered, this, [this, camera] { switchCamera(camera); });
    }
    return menu;
}

void RecorderWindow::switchCamera(const Camera &camera)
{
    // Choosing the camera already in use does nothing.
    if (!m_openCamera || camera.path == m_cameraPath)
        return;
    // A running recording is stopped and its file finished before its capture service is replaced.
    if (m_capture->recording())
        stopRecording();
    // Cuts the old service's signals to this window before the assignment below replaces and
    // destroys that service.
    m_capture->disconnect(this);
    m_capture = m_openCamera(camera);
    m_cameraPath = camera.path;
    // Clears the frame and the problem, so the old camera's picture and text do not stay until the
    // new camera reports.
    m_preview->showFrame(QImage());
    m_preview->showProblem(QString());
    attachCapture();
}

void RecorderWindow::recoverLeftovers()
{
    // The leftovers found at the video path go to recoverRecordings, and the result is turned into
    // a message. An empty message means there is nothing to tell.
    const QString message
        = recoveryMessage(recoverRecordings(m_files.videoPath, leftoverRecordings(m_files.videoPath)));
    if (message.isEmpty())
        return;
    // Scripts that start the program learn it too.
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    m_warn(this, message);
}

RecorderWindow::~RecorderWindow()
{
    // Quitting by a signal lands here without a close event: the recording
    // still ends as a complete file.
    if (m_capture->recording()) {
        // The window is going away, so a failed stop is reported only on stderr.
        if (const common::Outcome stopped = m_capture->stopRecording(); !stopped)
            std::fprintf(stderr, "%s\n", stopped.message().toLocal8Bit().constData());
    }
    // The second build's About window has no owner to take it along.
    if (m_about && !m_about->parent())
        delete m_about;
}

void RecorderWindow::buildControls()
{
    const RecorderBuild &b = m_build;
    m_preview = place(new PreviewView(this), "Pic", b.preview);

    auto *thumbFrame = place(new QFrame(this), "Shape1", b.thumbFrame);
    thumbFrame->setStyleSheet(QStringLiteral("border: 1px solid black"));
    m_thumbnail = place(new QLabel(this), "Image1", b.thumbnail);
    // The thumbnail stretches each photo to fill its box, without keeping proportions.
    m_thumbnail->setScaledContents(true);

    m_photoButton = makeButton(this, "Command3", QStringLiteral("拍照"), b.photoButton);
    auto *photoFolderButton = makeButton(this, "Command4", QStringLiteral("照片文件夹"), b.photoFolderButton);
    m_recordButton = makeButton(this, "Command1", b.recordCaption, b.recordButton);
    auto *videoButton = makeButton(this, "Command5", QStringLiteral("录像文件夹"), b.videoButton);
    auto *aboutButton = makeButton(this, "Command7", b.aboutCaption, b.aboutButton);
    auto *closeButton = makeButton(this, "Command2", b.closeCaption, b.closeButton);

    // Each field is named after the caption in front of it, for screen
    // readers too.
    QLabel *clockCaption
        = makeLabel(this, "Label1", QStringLiteral("北京时间:"), b.clockLabel, kClockCaptionColour);
    m_clock = makeTextBox(this, "Text2", QString(), b.clockText);
    clockCaption->setBuddy(m_clock);
    m_clock->setAccessibleName(QStringLiteral("北京时间"));
    m_status = makeLabel(this, "lblStatus", QString(), b.status, kStatusColour);
    QLabel *timerCaption = makeLabel(this, "Label2", QStringLiteral("定时:"), b.timerLabel, Qt::white);
    m_target = makeTextBox(this, "Text1", kDefaultTarget, b.timerText);
    timerCaption->setBuddy(m_target);
    m_target->setAccessibleName(QStringLiteral("定时"));
    QLabel *lengthCaption = makeLabel(this, "lblLength", QStringLiteral("时长:"), b.lengthLabel, Qt::white);
    m_lengthBox = place(new QTimeEdit(QTime(0, 0), this), "txtLength", b.lengthBox);
    m_lengthBox->setDisplayFormat(QStringLiteral("H:mm:ss"));
    m_lengthBox->setMinimumTime(QTime(0, 0));
    // Uses the same font as the target box, which makeTextBox sized to fit the clock text.
    m_lengthBox->setFont(m_target->font());
    // A shown special text for "no length" would refuse typed times.
    m_lengthBox->setToolTip(QStringLiteral("定时录像录多长时间；0:00:00 表示不限，一直录到按停止"));
    m_lengthBox->setAccessibleDescription(m_lengthBox->toolTip());
    lengthCaption->setBuddy(m_lengthBox);
    m_lengthBox->setAccessibleName(QStringLiteral("时长"));
    m_timerButton = makeButton(this, "Command6", QStringLiteral("定时录像"), b.timerButton);
    // Checkable, so its pressed state shows whether a timed recording is armed.
    m_timerButton->setCheckable(true);
    // Sets the button's checked state, the read-only boxes and the tips for the disarmed start.
    showTimedState();

    m_clockTimer = new QTimer(this);
    m_clockTimer->setObjectName(QStringLiteral("Timer1"));
    // Single-shot: tick() starts it again each time with the delay to the next second.
    // PreciseTimer keeps that delay from being coarsened.
    m_clockTimer->setSingleShot(true);
    m_clockTimer->setTimerType(Qt::PreciseTimer);
    connect(m_clockTimer, &QTimer::timeout, this, &RecorderWindow::tick);

    connect(m_photoButton, &QPushButton::clicked, this, &RecorderWindow::takePhoto);
    connect(photoFolderButton, &QPushButton::clicked, this, &RecorderWindow::openPhotoFolder);
    connect(m_recordButton, &QPushButton::clicked, this, &RecorderWindow::toggleRecording);
    connect(videoButton, &QPushButton::clicked, this, &RecorderWindow::openVideo);
    connect(aboutButton, &QPushButton::clicked, this, &RecorderWindow::showAbout);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    // Whatever turned the button (a click, a key, a screen reader's toggle),
    // the state follows; the button is set back where arming fails.
    connect(m_timerButton, &QPushButton::toggled, this, [this](bool checked) {
        // This comparison ends the loop. The setChecked(armed) in showTimedState sends toggled
        // again, but by then checked equals armed and nothing more happens. That also holds when
        // arming fails and the button is set back to unchecked.
        if (checked != m_timedRecording.armed())
            toggleTimedRecording();
    });
}

void RecorderWindow::takePhoto()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QImage frame = m_capture->currentFrame();
    if (frame.isNull()) {
        // trimmed() removes the trailing newline when the capture service has no problem to
        // report.
        m_warn(this, QStringLiteral("没有画面，无法拍照。\n%1").arg(m_capture->problem()).trimmed());
        return;
    }
    if (common::Outcome saved = m_files.photos.save(frame, now); !saved) {
        m_warn(this, saved.message());
        return;
    }
    // The thumbnail changes only after the photo is saved.
    m_thumbnail->setPixmap(QPixmap::fromImage(frame));
    tellPhotoFolderOnce();
}

void RecorderWindow::tellPhotoFolderOnce()
{
    // Told at most once for each window, and only when the photo store is using its fallback
    // folder.
    if (m_toldPhotoFolder || !m_files.photos.usingFallback())
        return;
    m_toldPhotoFolder = true;
    m_warn(this,
        QStringLiteral("程序所在的文件夹不能写入，照片保存在：\n%1")
            .arg(QDir::toNativeSeparators(m_files.photos.folder())));
}

// runRecorder also calls this for --record.
void RecorderWindow::toggleRecording()
{
    if (m_capture->recording())
        stopRecording();
    else
        startRecording();
}

void RecorderWindow::startRecording()
{
    // m_recordingSince is set only when the start succeeds; the status line counts elapsed time
    // from it.
    if (common::Outcome started = m_capture->startRecording(m_files.videoPath); !started)
        m_warn(this, started.message());
    else
        m_recordingSince = QDateTime::currentDateTime();
    // On success or failure, the button and status follow the service's actual state.
    showRecordingState();
}

void RecorderWindow::stopRecording(bool endsTimedRecording)
{
    const common::Outcome stopped = m_capture->stopRecording();
    // tick() passes false for the stops it drives, which leaves m_timedRecording to its own
    // handling.
    if (endsTimedRecording)
        m_timedRecording.recordingEnded();
    showRecordingState();
    if (!stopped)
        m_warn(this, stopped.message());
}

void RecorderWindow::onRecordingBroken(const QString &reason)
{
    // A break that arrives after the recording has already stopped is ignored.
    if (!m_capture->recording())
        return;
    const common::Outcome stopped = m_capture->stopRecording();
    m_timedRecording.recordingEnded();
    showRecordingState();
    // A failed write explains itself in the outcome; a lost source does not.
    m_warn(this,
        stopped ? QStringLiteral("%1\n录像已停止，已录下的画面保存在：\n%2")
                      .arg(reason, QDir::toNativeSeparators(m_files.videoPath))
                : stopped.message());
}

void RecorderWindow::showRecordingState()
{
    m_recordButton->setText(m_capture->recording() ? m_build.stopCaption : m_build.recordCaption);
    showStatus();
}

void RecorderWindow::showStatus()
{
    QString status;
    if (m_capture->recording()) {
        const QDateTime now = QDateTime::currentDateTime();
        // qMax clamps the elapsed time to zero if the clock was set back since the start.
        status = QStringLiteral("录像中 %1  %2")
                     .arg(durationText(qMax<qint64>(m_recordingSince.secsTo(now), 0)),
                         sizeText(m_capture->recordedBytes()));
        // Without a valid stop time the recording has no set end, and no stop time is shown.
        const QDateTime stopsAt = m_timedRecording.stopsAt();
        if (stopsAt.isValid())
            status += QStringLiteral("（%1 停止）").arg(stopsAt.time().toString(QStringLiteral("H:mm:ss")));
    } else if (m_timedRecording.armed()) {
        // Armed but not recording: shows the target as typed. The box stays read-only while armed,
        // so this text matches what was armed.
        status = QStringLiteral("定时录像：%1 开始").arg(m_target->text());
    }
    // The text is empty when nothing is recording and nothing is armed.
    m_status->setText(status);
}

void RecorderWindow::toggleTimedRecording()
{
    if (!m_timedRecording.armed())
        armTimedRecording();
    else
        m_timedRecording.disarm();
    showTimedState();
}

void RecorderWindow::armTimedRecording()
{
    // A target the clock never shows would wait for ever without a word.
    const QString target = m_target->text();
    const QDateTime when = QDateTime::fromString(target, kClockFormat);
    const QDateTime now = QDateTime::currentDateTime();
    QString problem;
    // The target must parse with kClockFormat and read back the same through clockText. The
    // example in the message is the clock text for one minute from now, which passes both checks.
    if (!when.isValid() || clockText(when) != target)
        problem
            = QStringLiteral("定时的时间要写成时钟显示的样子，例如：\n%1").arg(clockText(now.addSecs(60)));
    else if (when <= now)
        problem = QStringLiteral("定时的时间已经过去：\n%1").arg(target);
    if (!problem.isEmpty()) {
        m_warn(this, problem);
        // Focus goes back to the target so it can be corrected.
        m_target->setFocus();
        return;
    }
    // The length in seconds: 1:30:00 gives 5400, and 0 means record until stopped.
    m_timedRecording.arm(QTime(0, 0).secsTo(m_lengthBox->time()));
}

void RecorderWindow::showTimedState()
{
    const bool armed = m_timedRecording.armed();
    m_timerButton->setChecked(armed);
    // What is armed stays as it was armed.
    m_target->setReadOnly(armed);
    m_lengthBox->setReadOnly(armed);
    // The length appears only in the armed tip: 5400 reads as "录 1:30:00 后停止".
    const int length = m_timedRecording.lengthSeconds();
    const QString tip = armed ? QStringLiteral("已定时：%1 开始录像，%2。再按一次取消定时。")
                                    .arg(m_target->text(),
                                        length > 0 ? QStringLiteral("录 %1 后停止").arg(durationText(length))
                                                   : QStringLiteral("一直录到按停止"))
                              : QStringLiteral("到“定时”的时间开始录像");
    m_timerButton->setToolTip(tip);
    m_timerButton->setAccessibleDescription(tip);
    // The status is refreshed too, since it shows the armed target.
    showStatus();
}

void RecorderWindow::tick()
{
    const QDateTime now = QDateTime::currentDateTime();
    // Waits until just past the next whole second: at 12:00:00.300 the delay is 1000 - 300 + 5 =
    // 705 ms. The timer counts from now, so the work below does not push the next tick later.
    m_clockTimer->start(1000 - now.time().msec() + kTickAfterSecondMs);
    m_clock->setText(clockText(now));
    // Puts the cursor at the start so the box shows the beginning of the text.
    m_clock->setCursorPosition(0);
    const QDateTime previousTick = m_lastTick;
    // m_lastTick is replaced before the checks, so the next tick's checks get this one as its
    // previous tick.
    m_lastTick = now;
    if (m_timedRecording.startsOnTick(previousTick, now, m_target->text())) {
        // A recording already running is completed before the new one
        // replaces it.
        if (m_capture->recording())
            stopRecording(false);
        startRecording();
        // Refreshes the timer button and tips, since the timed recording's state can change when
        // it starts.
        showTimedState();
    } else if (m_timedRecording.stopsOnTick(now) && m_capture->recording()) {
        stopRecording(false);
    }
    // Refreshed every second, so the elapsed time and the size keep moving.
    showStatus();
}

void RecorderWindow::openPhotoFolder()
{
    // prepareFolder must succeed before the folder is opened; its failure message is shown as it
    // is.
    if (common::Outcome ready = m_files.photos.prepareFolder(); !ready) {
        m_warn(this, ready.message());
        return;
    }
    if (const common::Outcome opened = common::openWithDefaultHandler(m_files.photos.folder()); !opened)
        m_warn(this, QStringLiteral("无法打开照片文件夹：\n%1").arg(opened.message()));
}

void RecorderWindow::openVideo()
{
    const QString shown = QDir::toNativeSeparators(m_files.videoPath);
    // Checked first, so a missing file gets its own message naming the path instead of the
    // handler's error.
    if (!QFileInfo::exists(m_files.videoPath))
        m_warn(this, QStringLiteral("还没有录像文件：\n%1").arg(shown));
    else if (const common::Outcome opened = common::openWithDefaultHandler(m_files.videoPath); !opened)
        m_warn(this, QStringLiteral("无法打开录像文件：\n%1").arg(opened.message()));
}

void RecorderWindow::showAbout()
{
    // Reuses the existing About window; later clicks bring it forward.
    if (!m_about)
        m_about = new AboutWindow(m_build.about, this);
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}

void RecorderWindow::closeEvent(QCloseEvent *event)
{
    // The recording is finished before the window closes.
    if (m_capture->recording())
        stopRecording();
    QWidget::closeEvent(event);
}

} // namespace recorder
