#include <QApplication>

#include "common/Application.h"
#include "launcher/ui/LauncherWindow.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    common::setUpApplication(app, QStringLiteral("Toolden"), QStringLiteral("Toolden"));
    launcher::LauncherWindow window;
    common::centreOnScreen(&window);
    window.show();
    return app.exec();
}
