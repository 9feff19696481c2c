#pragma once

#include <QString>
#include <QUrl>

namespace launcher {

// The web pages of tabs 1 to 7 live on one host, named in a small settings
// file beside the launcher, so a site can be moved (or a test can serve the
// pages itself) without building the program again.
namespace web {

constexpr int kFirstPage = 1;
constexpr int kLastPage = 7;

// The settings file beside the launcher and its one key.
QString settingsFileName();
QString defaultHost();

// The host the panel uses, and why the one in the settings file was not
// taken (empty when it was, or when none was written).
struct HostSetting {
    QString host;
    QString problem;
};

// The host written in the settings file, or the default when the file, the
// key or its value is missing. Only web hosts are taken (a name with an
// optional port and path, or an http:// or https:// address): anything else
// would let the panes show local files or run scripts, so it is refused with
// a message that names the setting, and the default is used.
HostSetting readHost(const QString &settingsPath);

// Whether a host as written can serve the pages.
bool isWebHost(const QString &host);

// Page number (1..7) on the host: host + "/quorinzb/wzwj/NN.htm". A host
// written without a scheme is taken as http.
QUrl pageAddress(const QString &host, int page);

} // namespace web

} // namespace launcher
