#include <QApplication>
#include <QCoreApplication>
#include <QScreen>

#include "common/Application.h"
#include "common/DisplayCheck.h"
#include "common/InterruptCleanup.h"
#include "resizer/core/CommandLine.h"
#include "resizer/ui/MainWindow.h"

int main(int argc, char *argv[])
{
    // A conversion stopped by Ctrl-C or SIGTERM leaves no hidden temporary
    // bitmap behind.
    common::interruptCleanup::removeListedFilesOnInterrupt();
    using resizer::CommandLine;
    switch (CommandLine::modeFor(argc, argv)) {
    case CommandLine::Mode::Usage:
        CommandLine::printUsage(stderr);
        return CommandLine::kBadUsage;
    case CommandLine::Mode::Convert: {
        // No window in this mode, so no display is needed either.
        QCoreApplication app(argc, argv);
        return CommandLine::run(argc, argv, stdout, stderr);
    }
    case CommandLine::Mode::Window:
        break;
    }
    if (!common::canReachDisplay())
        return 1;
    QApplication app(argc, argv);
    if (common::missedTheDisplay())
        return 1;
    common::setUpApplication(app, QStringLiteral("Resizo"), QStringLiteral("Resizo工具V2.0"));
    resizer::MainWindow window;
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    window.show();
    return app.exec();
}
