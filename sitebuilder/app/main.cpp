#include <QApplication>
#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "common/AppPaths.h"
#include "common/Application.h"
#include "common/Desktop.h"
#include "common/DisplayCheck.h"
#include "common/InterruptCleanup.h"
#include "sitebuilder/core/BuildCommand.h"
#include "sitebuilder/ui/PageEditor.h"
#include "sitebuilder/ui/WizardWindow.h"

namespace {

const char kUsage[] = "用法：Webloom                     打开网站创建向导\n"
                      "      Webloom --build 项目文件.qsp 按项目文件生成网站，不打开窗口\n"
                      "      Webloom --help               显示本说明\n"
                      "生成网站时，每个问题在标准错误输出中占一行；只有警告时退出码为 0。\n";

// "--build PROJECT.qsp": regenerate a site from a project file for scripts
// and tests. No window, so no display is needed.
int runBuild(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // A build stopped by Ctrl-C or SIGTERM leaves no temporary page behind.
    common::interruptCleanup::removeListedFilesOnInterrupt();
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const common::Outcome outcome
        = sitebuilder::buildFromProjectFile(arguments.at(2), common::programFolder());
    if (!outcome) {
        std::fprintf(stderr, "%s\n", outcome.message().toUtf8().constData());
        return 1;
    }
    return 0;
}

// The wizard takes no arguments of its own, only Qt's usual ones
// ("-platform offscreen", "--style fusion"); anything else is a mistyped
// option or a file given by mistake.
const char *firstUnknownArgument(int argc, char *argv[])
{
    static const char *const withValue[]
        = {"platform", "platformpluginpath", "platformtheme", "plugin", "display", "style", "stylesheet",
            "geometry", "name", "title", "qwindowgeometry", "qwindowtitle", "qwindowicon", "session"};
    static const char *const alone[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
    for (int i = 1; i < argc; ++i) {
        const char *option = argv[i];
        if (option[0] != '-')
            return argv[i];
        option += option[1] == '-' ? 2 : 1;
        const auto is = [option](const char *name) { return std::strcmp(option, name) == 0; };
        if (std::any_of(std::begin(withValue), std::end(withValue), is) && i + 1 < argc)
            ++i;
        else if (!std::any_of(std::begin(alone), std::end(alone), is))
            return argv[i];
    }
    return nullptr;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc >= 2 && std::strcmp(argv[1], "--build") == 0)
        return runBuild(argc, argv);
    if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (const char *unknown = firstUnknownArgument(argc, argv)) {
        std::fprintf(stderr, "Webloom：不认识的参数“%s”。\n", unknown);
        std::fputs(kUsage, stderr);
        return 2;
    }

    if (!common::canReachDisplay())
        return 1;
    sitebuilder::PageEditor::shareOneRendererProcess();
    QApplication app(argc, argv);
    if (common::missedTheDisplay())
        return 1;
    common::setUpApplication(app, QStringLiteral("Webloom"), QStringLiteral("Webloom-网站创建向导2.0"));
    // modApp: the page-name counter starts at 1 with the wizard that owns it.
    sitebuilder::WizardWindow window(
        sitebuilder::WizardSettings {common::programFolder(), common::desktopFolder(), common::loginName()});
    window.show();
    common::centreOnScreen(&window);
    return app.exec();
}
