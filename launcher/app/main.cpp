#include <QApplication>
#include <QDir>
#include <QProcessEnvironment>

#include "common/AppPaths.h"
#include "common/Application.h"
#include "common/DisplayCheck.h"
#include "common/WindowPlacement.h"
#include "launcher/core/WebPages.h"
#include "launcher/ui/LauncherWindow.h"
#include "launcher/ui/WebEngineSetup.h"

int main(int argc, char *argv[])
{
    // What the user's session gave us, for the programs the panel starts:
    // the changes below are the launcher's own business.
    const QProcessEnvironment userEnvironment = QProcessEnvironment::systemEnvironment();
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
    const launcher::web::HostSetting host
        = launcher::web::readHost(QDir(options.folder).filePath(launcher::web::settingsFileName()));
    options.host = host.host;
    options.startWarning = host.problem;
    options.userEnvironment = userEnvironment;
    options.canPlaceItself = common::canPlaceOwnWindows();
    launcher::LauncherWindow window(options);
    window.load();
    window.show();
    return app.exec();
}
