#pragma once

#include <QString>
#include <QStringList>

namespace launcher {

// The folder view of the first tab: a page listing a local folder, each entry
// a link to its file:// address. Folders come first, then files, each group
// by name; launcher entries (".desktop" files) show their Chinese name.
QString folderListingHtml(const QString &folder);

// What a launcher entry starts: its program and arguments from the Exec key,
// with the desktop's field codes (%f, %U, ...) dropped and "~" made the
// home folder. Empty when the file
// is no application entry.
QStringList desktopEntryCommand(const QString &path);

// The name a launcher entry shows: Name[zh_CN], else Name, else the file name.
QString desktopEntryName(const QString &path);

} // namespace launcher
