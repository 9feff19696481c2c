#include <QApplication>
#include <QCoreApplication>
#include <QWidget>

#include "common/Application.h"
#include "resizer/core/CommandLine.h"
#include "skin/AttachSkin.h"

int main(int argc, char *argv[])
{
    if (resizer::CommandLine::wanted(argc, argv)) {
        // No window in this mode, so no display is needed either.
        QCoreApplication app(argc, argv);
        return resizer::CommandLine::run(QCoreApplication::arguments(), stdout, stderr);
    }
    QApplication app(argc, argv);
    const QString caption = QStringLiteral("Resizo工具V2.0");
    common::setUpApplication(app, QStringLiteral("Resizo"), caption);
    QWidget window;
    window.setWindowTitle(caption);
    window.resize(846, 470);
    AttachSkin(&window);
    window.show();
    return app.exec();
}
