#pragma once

#include <QDateTime>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

#include "recorder/core/CaptureService.h"
#include "recorder/core/CaptureSource.h"
#include "recorder/core/PhotoStore.h"
#include "recorder/core/TimedRecording.h"
#include "recorder/ui/RecorderBuild.h"

class QLabel;
class QMenu;
class QLineEdit;
class QPushButton;
class QTimeEdit;
class QTimer;

namespace recorder {

class PreviewView;

// Where the window puts what it makes.
struct RecorderFiles {
    PhotoStore photos;
    QString videoPath; // the fixed video file
};

// The recorder's main window (Form1): the live picture, photo and recording
// buttons, the clock and the timed recording. The work is done by the
// capture service and the photo store; the window wires them to buttons.
class RecorderWindow : public QWidget {
    Q_OBJECT
public:
    RecorderWindow(const RecorderBuild &build, std::unique_ptr<CaptureService> capture, RecorderFiles files,
        QWidget *parent = nullptr);
    ~RecorderWindow() override;

    // What the window tells the user goes through here (a modal warning by
    // default; tests listen instead).
    using WarningSink = std::function<void(QWidget *parent, const QString &text)>;
    void setWarningSink(WarningSink sink) { m_warn = std::move(sink); }

    // Where the cameras present come from, and how one is opened: with more
    // than one, a right-click on the preview offers them.
    using CameraList = std::function<QList<Camera>()>;
    using CameraOpener = std::function<std::unique_ptr<CaptureService>(const Camera &)>;
    void setCameras(CameraList list, CameraOpener open);
    // The menu of cameras to switch to, made now; null with fewer than two.
    std::unique_ptr<QMenu> cameraMenu();
    // Completes a running recording and shows the camera's picture instead.
    void switchCamera(const Camera &camera);

    CaptureService *capture() const { return m_capture.get(); }
    bool recording() const { return m_capture->recording(); }

    void takePhoto(); // Command3
    void toggleRecording(); // Command1
    // Arms the timed recording, or disarms it when armed (Command6).
    void toggleTimedRecording();
    // One clock tick (Timer1): shows the time and starts a timed recording
    // whose moment has come.
    void tick();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void attachCapture();
    // Completes recordings a killed program left and says where they are.
    void recoverLeftovers();
    void startRecording();
    // `endsTimedRecording` false: the timed recording's end stays pending.
    void stopRecording(bool endsTimedRecording = true);
    void armTimedRecording();
    void showTimedState();
    // The recording's time and size, or the armed timed recording's time.
    void showStatus();
    void onRecordingBroken(const QString &reason);
    void openPhotoFolder();
    // Photos going to the fallback folder are a surprise: said once.
    void tellPhotoFolderOnce();
    void openVideo();
    void showAbout();
    void showRecordingState();

    RecorderBuild m_build;
    std::unique_ptr<CaptureService> m_capture;
    RecorderFiles m_files;
    TimedRecording m_timedRecording;
    QDateTime m_lastTick;
    QDateTime m_recordingSince;
    bool m_toldPhotoFolder = false;
    WarningSink m_warn;
    CameraList m_listCameras;
    CameraOpener m_openCamera;
    QString m_cameraPath; // of the camera chosen from the menu

    PreviewView *m_preview = nullptr; // Pic
    QPushButton *m_photoButton = nullptr; // Command3
    QLabel *m_thumbnail = nullptr; // Image1
    QPushButton *m_recordButton = nullptr; // Command1
    QLineEdit *m_clock = nullptr; // Text2
    QLineEdit *m_target = nullptr; // Text1
    QTimeEdit *m_lengthBox = nullptr; // the timed recording's length
    QPushButton *m_timerButton = nullptr; // Command6
    QLabel *m_status = nullptr; // recording time and size
    QTimer *m_clockTimer = nullptr; // Timer1
    QPointer<QWidget> m_about; // Form2
};

} // namespace recorder
