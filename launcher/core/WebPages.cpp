#include "launcher/core/WebPages.h"

#include <QSettings>

namespace launcher::web {

QString settingsFileName()
{
    return QStringLiteral("Toolden.ini");
}

QString defaultHost()
{
    return QStringLiteral("www.example.com");
}

QString readHost(const QString &settingsPath)
{
    const QSettings settings(settingsPath, QSettings::IniFormat);
    const QString host = settings.value(QStringLiteral("Web/Host")).toString().trimmed();
    return host.isEmpty() ? defaultHost() : host;
}

QUrl pageAddress(const QString &host, int page)
{
    QString base = host.trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    if (!base.contains(QStringLiteral("://")))
        base.prepend(QStringLiteral("http://"));
    return QUrl(base + QStringLiteral("/quorinzb/wzwj/%1.htm").arg(page, 2, 10, QLatin1Char('0')));
}

} // namespace launcher::web
