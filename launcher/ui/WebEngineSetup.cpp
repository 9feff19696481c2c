#include "launcher/ui/WebEngineSetup.h"

#include <QByteArray>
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

} // namespace launcher
