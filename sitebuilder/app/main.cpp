// The program: builds sites from the command line itself, and opens the
// wizard from the windows' library beside it (see WizardEntry.h).
#include <QCoreApplication>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <iterator>
#include <string>

#include "common/AppPaths.h"
#include "common/InterruptCleanup.h"
#include "sitebuilder/app/WizardEntry.h"
#include "sitebuilder/core/BuildCommand.h"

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

// The windows' library beside the real program file (not beside a link to
// it, such as the command in /usr/bin).
std::string wizardLibraryPath()
{
    char program[PATH_MAX];
    if (!realpath("/proc/self/exe", program))
        return kWizardLibrary;
    std::string folder(program);
    folder.erase(folder.rfind('/') + 1);
    return folder + kWizardLibrary;
}

int runWizard(int argc, char *argv[])
{
    const std::string library = wizardLibraryPath();
    // Local binding: the library's own copies of the shared code stay its own.
    void *handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto entry
        = handle ? reinterpret_cast<WizardEntryFunction *>(dlsym(handle, kWizardEntry)) : nullptr;
    if (!entry) {
        const char *reason = dlerror();
        std::fprintf(stderr, "Webloom：无法载入向导窗口所需的库“%s”：%s。请重新安装 Webloom。\n",
            library.c_str(), reason ? reason : "未知原因");
        return 1;
    }
    // The library stays loaded to the end: the application's objects and
    // the exit handlers it registered live in it.
    return entry(&argc, argv);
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
    return runWizard(argc, argv);
}
