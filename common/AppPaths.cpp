/*
 * Small path helpers: the program's folder, a test for lying under /usr, and a join that removes
 * doubled separators.
 */
#include "common/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace common {

QString programFolder()
{
    return QCoreApplication::applicationDirPath();
}

bool isSystemFolder(const QString &path)
{
    if (path.isEmpty())
        return false;
    // A relative path is first resolved against the current folder.
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // "/usrlocal" does not match; only "/usr" itself and paths below it do.
    return absolute == QLatin1String("/usr") || absolute.startsWith(QLatin1String("/usr/"));
}

QString joinPath(const QString &folder, const QString &relative)
{
    if (folder.isEmpty())
        return relative;
    QString rel = relative;
    // "//b" joined to "/opt/a" gives "/opt/a/b"; with an empty folder the relative path is
    // returned unchanged, slashes included.
    while (rel.startsWith(QLatin1Char('/')))
        rel.remove(0, 1);
    if (folder.endsWith(QLatin1Char('/')))
        return folder + rel;
    return folder + QLatin1Char('/') + rel;
}

} // namespace common
