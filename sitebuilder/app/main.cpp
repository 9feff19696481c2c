#include <QApplication>
#include <QCoreApplication>
#include <QWidget>

#include <cstdio>
#include <cstring>

#include "common/AppPaths.h"
#include "common/Application.h"
#include "sitebuilder/core/BuildCommand.h"
#include "skin/AttachSkin.h"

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

    QApplication app(argc, argv);
    const QString caption = QStringLiteral("Webloom-网站创建向导2.0");
    common::setUpApplication(app, QStringLiteral("Webloom"), caption);
    QWidget window;
    window.setWindowTitle(caption);
    window.setFixedSize(7410 / 15, 5385 / 15);
    window.setStyleSheet(QStringLiteral("background:#404040"));
    AttachSkin(&window);
    window.show();
    return app.exec();
}
