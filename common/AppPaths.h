#pragma once

#include <QString>

namespace common {

// The folder that holds the running program, without a trailing separator.
// Every program finds the data delivered beside it from here.
QString programFolder();

// Whether a path lies in /usr, which belongs to the package manager: files a
// program makes never go there, even when the user (root) could write there.
// An installed copy of a program then keeps them in the user's own folders.
bool isSystemFolder(const QString &path);

// Joins a folder and a relative path with exactly one "/" between them.
QString joinPath(const QString &folder, const QString &relative);

} // namespace common
