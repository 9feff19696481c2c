#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace launcher {

// One entry of the first tab's folder view.
struct FolderEntry {
    enum class Kind {
        Up, // back to the folder above, inside the browsed folder only
        Folder,
        File,
        LauncherEntry, // a ".desktop" file
    };
    Kind kind = Kind::File;
    QString path; // as listed, links not followed
    QString name; // the file name, or a launcher entry's Chinese name
    QString iconName; // a launcher entry's Icon key; else empty
    // A link whose target lies outside the browsed folder: shown, but
    // handed to the default handler instead of being browsed into or run.
    bool leadsOutside = false;
};

// What a click on an entry does.
enum class FolderAction {
    Browse, // list that folder in the view
    Open, // the desktop's default handler
    Run, // start the launcher entry's program
};
FolderAction actionFor(const FolderEntry &entry);

// The entries of folder, which lies inside root (the folder the view was
// opened on): a way up unless folder is root, then folders, then files,
// each group by name. Empty when the folder cannot be read.
QList<FolderEntry> folderEntries(const QString &folder, const QString &root);

// Whether path, with every link followed, lies inside root.
bool liesInside(const QString &path, const QString &root);

// What a launcher entry starts: its program and arguments from the Exec key,
// with the desktop's field codes (%f, %U, ...) dropped and "~" made the
// home folder. Empty when the file is no application entry.
QStringList desktopEntryCommand(const QString &path);

// The name a launcher entry shows: Name[zh_CN], else Name, else the file name.
QString desktopEntryName(const QString &path);

// A launcher entry made ready to run, or the reason it cannot run, in words
// for the user.
struct LaunchPlan {
    QString program; // full path of the program found
    QStringList arguments;
    QString problem;
};

// Checks a launcher entry before running it. As in file managers, only an
// entry marked executable runs: a file that merely landed in the folder
// must not start programs. A program that is not installed is named with the
// Debian package that provides it where the entry says so
// (X-Debian-Package). searchPath: the folders where programs are looked for.
LaunchPlan planLauncherEntry(const QString &path, const QStringList &searchPath);

} // namespace launcher
