#pragma once

#include "common/Outcome.h"

#include <QString>
#include <QStringList>

namespace common {

// Each of these starts something outside the program and says in Chinese,
// naming what it was asked to open, when that did not happen; show the
// message, the user clicked for something.

// Opens a file or folder with the desktop's default handler (a folder opens
// in the file manager, a page in the browser).
Outcome openWithDefaultHandler(const QString &path);

// Opens a web or mail address (http, https, mailto; nothing else) in the
// default browser or mail program.
Outcome openAddress(const QString &url);

// Starts a program as a separate process that outlives the caller, in its own
// folder, with the given arguments.
Outcome startProgram(const QString &program, const QStringList &arguments = {});

// The user's desktop folder.
QString desktopFolder();

// The login name of the account running the program.
QString loginName();

} // namespace common
