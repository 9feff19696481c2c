/*
 * Runs one build's program. It checks the display, sets up the application, reads the source,
 * size, rate and record options, and opens the recorder window on a capture service made from
 * them. The window also gets a camera lister and an opener that reuse the parsed size and rate for
 * any device chosen later. With --record, recording starts at the first preview that has a
 * picture. The function returns the event loop's exit code, 1 without a display, or 2 for a bad
 * size or rate.
 */
#include "recorder/ui/RecorderProgram.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>

#include <cstdio>

#include "common/Application.h"
#include "common/DisplayCheck.h"
#include "common/TerminationSignals.h"
#include "recorder/core/GstCapture.h"
#include "recorder/ui/RecorderWindow.h"

namespace recorder {

int runRecorder(int argc, char *argv[], const RecorderBuild &build)
{
    // The display is checked both before and after QApplication is built; if either check fails,
    // the program exits with code 1.
    if (!common::canReachDisplay())
        return 1;
    QApplication app(argc, argv);
    if (common::missedTheDisplay())
        return 1;
    common::setUpApplication(app, build.programName, build.caption);

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption sourceOption(QStringLiteral("source"),
        QStringLiteral(
            "画面来源：auto（第一个摄像头）、test（测试画面）、test-jpeg（JPEG 帧的测试画面）或设备路径"),
        QStringLiteral("source"), QStringLiteral("auto"));
    const QCommandLineOption sizeOption(QStringLiteral("size"),
        QStringLiteral("画面大小，例如 1280x720（用摄像头最接近的模式；默认 640x480）"),
        QStringLiteral("WxH"));
    const QCommandLineOption rateOption(QStringLiteral("fps"),
        QStringLiteral("每秒帧数 1-120（用摄像头最接近的模式；默认 30）"), QStringLiteral("N"));
    const QCommandLineOption recordOption(QStringLiteral("record"), QStringLiteral("有画面后立即开始录像"));
    parser.addOption(sourceOption);
    parser.addOption(sizeOption);
    parser.addOption(rateOption);
    parser.addOption(recordOption);
    // process() handles --help and unknown options itself and ends the program.
    parser.process(app);

    // The source option defaults to "auto", the first camera.
    CaptureSource source = CaptureSource::fromOption(parser.value(sourceOption));
    // The size stays at the source's default unless --size is given. A value that fails to parse
    // is reported on stderr in the local encoding.
    if (parser.isSet(sizeOption) && !CaptureSource::sizeFromOption(parser.value(sizeOption), &source.size)) {
        std::fprintf(stderr, "%s\n",
            QStringLiteral("画面大小要写成 宽x高（偶数），例如 1280x720：%1")
                .arg(parser.value(sizeOption))
                .toLocal8Bit()
                .constData());
        return 2;
    }
    if (parser.isSet(rateOption)
        && !CaptureSource::framesPerSecondFromOption(parser.value(rateOption), &source.framesPerSecond)) {
        std::fprintf(stderr, "%s\n",
            QStringLiteral("每秒帧数要在 1 到 120 之间：%1")
                .arg(parser.value(rateOption))
                .toLocal8Bit()
                .constData());
        return 2;
    }

    // Photos go beside the program. The video has one fixed path in the home directory, so every
    // recording is written to the same file.
    RecorderFiles files {PhotoStore::besideProgram(), QDir::home().filePath(QStringLiteral("CAPTURE.avi"))};
    RecorderWindow window(build, GstCapture::create(source), std::move(files));
    // A right-click on the preview switches among the cameras present, in
    // the same size and rate.
    window.setCameras(&GstCapture::cameras, [source](const Camera &camera) {
        // Copied from the parsed source, so only the kind and the device path change.
        CaptureSource chosen = source;
        chosen.kind = CaptureSource::Kind::Device;
        chosen.devicePath = camera.path;
        return GstCapture::create(chosen);
    });
    common::centreOnScreen(&window);
    window.show();
    common::quitOnTerminationSignals();

    if (parser.isSet(recordOption)) {
        // Recording needs a full frame: start with the first preview frame
        // that comes after one.
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = QObject::connect(
            window.capture(), &CaptureService::previewChanged, &window, [&window, connection] {
                // Previews without a full picture are skipped, and the connection stays in place.
                if (!window.capture()->hasPicture())
                    return;
                // Disconnecting first makes this run only once. The shared_ptr lets the lambda
                // hold its own connection handle.
                QObject::disconnect(*connection);
                // Skips the toggle if a recording is already running, which would otherwise be
                // stopped.
                if (!window.recording())
                    window.toggleRecording();
            });
    }
    return app.exec();
}

} // namespace recorder
