/*
 * Starts the launcher panel. It answers --help or -h with a usage text before doing anything else.
 * It then prepares the environment and checks the display, creates the QApplication, and reads the
 * web host from the settings file in the program's folder. It passes all of this, with the
 * environment captured at start, to the launcher window and runs the event loop.
 */
#include <QApplication>
#include <QDir>
#include <QProcessEnvironment>

#include <cstdio>
#include <cstring>

#include "common/AppPaths.h"
#include "common/Application.h"
#include "common/DisplayCheck.h"
#include "common/WindowPlacement.h"
#include "launcher/core/WebPages.h"
#include "launcher/ui/LauncherWindow.h"
#include "launcher/ui/WebEngineSetup.h"

namespace {

const char kUsage[] = "用法: Toolden\n"
                      "打开工具面板：启动截图工具、图片缩放、网站创建向导和摄像头录像，显示网页，报时。\n"
                      "网页的主机名写在程序旁的 Toolden.ini（[Web] Host=...）里；右键点面板可以换皮肤。\n"
                      "  -h, --help  显示本说明\n";

} // namespace

int main(int argc, char *argv[])
{
    // Only the first argument is checked, and before QApplication exists, so help is printed even
    // without a display.
    if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // What the user's session gave us, for the programs the panel starts:
    // the changes below are the launcher's own business.
    const QProcessEnvironment userEnvironment = QProcessEnvironment::systemEnvironment();
    // The panel parks and slides its own window, which only X11 allows.
    common::preferX11ForOwnWindowPlacement();
    // The display is checked both before QApplication is built and again afterwards with
    // missedTheDisplay; either failure returns 1.
    if (!common::canReachDisplay())
        return 1;
    // Kept ahead of the QApplication construction, like the platform choice above.
    launcher::shareRendererPerSite();
    launcher::drawWebPagesWithoutOpenGl();
    QApplication app(argc, argv);
    if (common::missedTheDisplay())
        return 1;
    common::setUpApplication(app, QStringLiteral("Toolden"), QStringLiteral("Toolden"));

    launcher::LauncherOptions options;
    options.folder = common::programFolder();
    const launcher::web::HostSetting host
        = launcher::web::readHost(QDir(options.folder).filePath(launcher::web::settingsFileName()));
    options.host = host.host;
    // A problem reading the host does not stop the start: it is passed on as startWarning and the
    // window still opens.
    options.startWarning = host.problem;
    options.userEnvironment = userEnvironment;
    options.canPlaceItself = common::canPlaceOwnWindows();
    launcher::LauncherWindow window(options);
    window.load();
    window.show();
    return app.exec();
}
