#pragma once

#include <QString>
#include <QStringList>

namespace common {

// Opens a file or folder with the desktop's default handler (a folder opens
// in the file manager, a page in the browser). Returns false when no handler
// accepted it.
bool openWithDefaultHandler(const QString &path);

// Opens a web address in the default browser.
bool openAddress(const QString &url);

// Starts a program as a separate process that outlives the caller, in its own
// folder, with the given arguments.
bool startProgram(const QString &program, const QStringList &arguments = {});

// The user's desktop folder.
QString desktopFolder();

// The login name of the account running the program.
QString loginName();

} // namespace common
