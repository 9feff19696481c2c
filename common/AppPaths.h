#pragma once

#include <QString>

namespace common {

// The folder that holds the running program, without a trailing separator.
// Every program finds the data delivered beside it from here.
QString programFolder();

// Joins a folder and a relative path with exactly one "/" between them.
QString joinPath(const QString &folder, const QString &relative);

} // namespace common
