#include "launcher/ui/WebEngineSetup.h"

#include <QByteArray>
#include <QQuickWindow>
#include <QtGlobal>

namespace launcher {

void shareRendererPerSite()
{
    const QByteArray flag = "--process-per-site";
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (flags.contains(flag))
        return;
    if (!flags.isEmpty())
        flags += ' ';
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags + flag);
}

void drawWebPagesWithoutOpenGl()
{
    // A choice made on purpose by whoever started the panel is kept. The
    // programs the panel starts get the environment as it was before this.
    if (qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

} // namespace launcher
