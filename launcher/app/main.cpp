#include <QApplication>
#include <QDir>

#include "common/AppPaths.h"
#include "common/Application.h"
#include "common/DisplayCheck.h"
#include "common/WindowPlacement.h"
#include "launcher/core/WebPages.h"
#include "launcher/ui/LauncherWindow.h"
#include "launcher/ui/WebEngineSetup.h"

int main(int argc, char *argv[])
{
    // The panel parks and slides its own window, which only X11 allows.
    common::preferX11ForOwnWindowPlacement();
    if (!common::canReachDisplay())
        return 1;
    launcher::shareRendererPerSite();
    QApplication app(argc, argv);
    if (common::missedTheDisplay())
        return 1;
    common::setUpApplication(app, QStringLiteral("Toolden"), QStringLiteral("Toolden"));

    launcher::LauncherOptions options;
    options.folder = common::programFolder();
    options.host = launcher::web::readHost(QDir(options.folder).filePath(launcher::web::settingsFileName()));
    options.canPlaceItself = common::canPlaceOwnWindows();
    launcher::LauncherWindow window(options);
    window.load();
    window.show();
    return app.exec();
}
