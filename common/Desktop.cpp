#include "common/Desktop.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <pwd.h>
#include <unistd.h>

namespace common {

bool openWithDefaultHandler(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool openAddress(const QString &url)
{
    return QDesktopServices::openUrl(QUrl(url));
}

bool startProgram(const QString &program, const QStringList &arguments)
{
    const QFileInfo info(program);
    return QProcess::startDetached(info.absoluteFilePath(), arguments, info.absolutePath());
}

QString desktopFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

QString loginName()
{
    if (const passwd *entry = getpwuid(getuid()); entry && entry->pw_name)
        return QString::fromLocal8Bit(entry->pw_name);
    return qEnvironmentVariable("USER");
}

} // namespace common
