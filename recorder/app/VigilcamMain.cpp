/*
 * Starts the first build's recorder window centred on screen, then runs the event loop.
 */
#include <QApplication>

#include "common/Application.h"
#include "recorder/ui/RecorderWindow.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const recorder::RecorderBuild build = recorder::firstBuild();
    common::setUpApplication(app, build.programName, build.caption);
    recorder::RecorderWindow window(build);
    common::centreOnScreen(&window);
    window.show();
    return app.exec();
}
