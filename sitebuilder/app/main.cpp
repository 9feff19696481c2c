#include <QApplication>
#include <QCoreApplication>

#include <cstdio>
#include <cstring>

#include "common/AppPaths.h"
#include "common/Application.h"
#include "common/Desktop.h"
#include "common/DisplayCheck.h"
#include "sitebuilder/core/BuildCommand.h"
#include "sitebuilder/ui/PageEditor.h"
#include "sitebuilder/ui/WizardWindow.h"

namespace {

// "--build PROJECT.qsp": regenerate a site from a project file for scripts
// and tests. No window, so no display is needed.
int runBuild(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fputs("用法：Webloom --build 项目文件.qsp\n", stderr);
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

} // namespace

int main(int argc, char *argv[])
{
    if (argc >= 2 && std::strcmp(argv[1], "--build") == 0)
        return runBuild(argc, argv);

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
