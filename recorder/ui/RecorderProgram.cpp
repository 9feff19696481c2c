#include "recorder/ui/RecorderProgram.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>

#include "common/Application.h"
#include "common/DisplayCheck.h"
#include "common/TerminationSignals.h"
#include "recorder/core/GstCapture.h"
#include "recorder/ui/RecorderWindow.h"

namespace recorder {

int runRecorder(int argc, char *argv[], const RecorderBuild &build)
{
    if (!common::canReachDisplay())
        return 1;
    QApplication app(argc, argv);
    if (common::missedTheDisplay())
        return 1;
    common::setUpApplication(app, build.programName, build.caption);

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption sourceOption(QStringLiteral("source"),
        QStringLiteral("画面来源：auto（第一个摄像头）、test（测试画面）或设备路径"),
        QStringLiteral("source"), QStringLiteral("auto"));
    const QCommandLineOption recordOption(QStringLiteral("record"), QStringLiteral("有画面后立即开始录像"));
    parser.addOption(sourceOption);
    parser.addOption(recordOption);
    parser.process(app);

    RecorderFiles files {PhotoStore::besideProgram(), QDir::home().filePath(QStringLiteral("CAPTURE.avi"))};
    RecorderWindow window(
        build, GstCapture::create(CaptureSource::fromOption(parser.value(sourceOption))), std::move(files));
    common::centreOnScreen(&window);
    window.show();
    common::quitOnTerminationSignals();

    if (parser.isSet(recordOption)) {
        // Recording needs a full frame: start with the first preview frame
        // that comes after one.
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = QObject::connect(
            window.capture(), &CaptureService::previewChanged, &window, [&window, connection] {
                if (!window.capture()->hasPicture())
                    return;
                QObject::disconnect(*connection);
                if (!window.recording())
                    window.toggleRecording();
            });
    }
    return app.exec();
}

} // namespace recorder
