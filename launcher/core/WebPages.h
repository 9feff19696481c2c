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

// The host written in the settings file, or the default when the file, the
// key or its value is missing.
QString readHost(const QString &settingsPath);

// Page number (1..7) on the host: host + "/quorinzb/wzwj/NN.htm". A host
// written without a scheme is taken as http.
QUrl pageAddress(const QString &host, int page);

} // namespace web

} // namespace launcher
