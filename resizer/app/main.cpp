#include <QApplication>
#include <QCoreApplication>
#include <QScreen>

#include "common/Application.h"
#include "resizer/core/CommandLine.h"
#include "resizer/ui/MainWindow.h"

int main(int argc, char *argv[])
{
    if (resizer::CommandLine::wanted(argc, argv)) {
        // No window in this mode, so no display is needed either.
        QCoreApplication app(argc, argv);
        return resizer::CommandLine::run(QCoreApplication::arguments(), stdout, stderr);
    }
    QApplication app(argc, argv);
    common::setUpApplication(app, QStringLiteral("Resizo"), QStringLiteral("Resizo工具V2.0"));
    resizer::MainWindow window;
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    window.show();
    return app.exec();
}
