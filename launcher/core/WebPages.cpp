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

namespace {

// The host as an address to which the page paths are appended.
QString baseAddress(const QString &host)
{
    QString base = host.trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    if (!base.contains(QStringLiteral("://")))
        base.prepend(QStringLiteral("http://"));
    return base;
}

} // namespace

bool isWebHost(const QString &host)
{
    if (host.trimmed().isEmpty())
        return false;
    const QUrl base(baseAddress(host), QUrl::StrictMode);
    const QString scheme = base.scheme().toLower();
    // A query or fragment would swallow the page path; user names and
    // passwords have no place in a setting anyone can read.
    return base.isValid() && (scheme == QStringLiteral("http") || scheme == QStringLiteral("https"))
        && !base.host().isEmpty() && !base.hasQuery() && !base.hasFragment() && base.userInfo().isEmpty();
}

HostSetting readHost(const QString &settingsPath)
{
    const QSettings settings(settingsPath, QSettings::IniFormat);
    const QString host = settings.value(QStringLiteral("Web/Host")).toString().trimmed();
    if (host.isEmpty())
        return {defaultHost(), QString()};
    if (!isWebHost(host)) {
        return {defaultHost(),
            QStringLiteral(
                "%1 中的设置 [Web] Host=%2 不是 http 或 https 网站地址，网页将改从内置的网站 %3 打开。")
                .arg(settingsFileName(), host, defaultHost())};
    }
    return {host, QString()};
}

QUrl pageAddress(const QString &host, int page)
{
    return QUrl(
        baseAddress(host) + QStringLiteral("/quorinzb/wzwj/%1.htm").arg(page, 2, 10, QLatin1Char('0')));
}

} // namespace launcher::web
