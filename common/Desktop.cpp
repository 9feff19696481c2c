/*
 * Wraps the desktop's ways of opening files, addresses and programs. Each one checks its input
 * before asking the system, so the failure names the path and the particular cause. The last two
 * read the account's desktop folder and login name.
 */
#include "common/Desktop.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <cstdio>
#include <pwd.h>
#include <unistd.h>

namespace common {

namespace {

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

Outcome openWithDefaultHandler(const QString &path)
{
    const QFileInfo info(path);
    // Existence is checked first, so a missing path and a path that no program can open give
    // different messages.
    if (!info.exists())
        return Outcome::failure(QStringLiteral("无法打开“%1”：文件或文件夹不存在。").arg(shown(path)));
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath())))
        return Outcome::failure(QStringLiteral("无法打开“%1”：系统中没有能打开它的程序。").arg(shown(path)));
    return Outcome::success();
}

Outcome openAddress(const QString &url)
{
    // Blanks around the address are dropped; a bare host name with no scheme fails here.
    const QUrl address(url.trimmed());
    if (!address.isValid() || address.scheme().isEmpty())
        return Outcome::failure(QStringLiteral("无法打开地址“%1”：地址无效。").arg(url));
    // Addresses can come from files others made (a template's web site): a
    // file or another scheme handed to the desktop could start a program.
    static const QStringList kOpened {
        QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto")};
    // The scheme is lowered first, so HTTPS or MailTo pass too.
    if (!kOpened.contains(address.scheme().toLower()))
        return Outcome::failure(
            QStringLiteral("无法打开地址“%1”：只能打开网址（http、https）和邮件地址。").arg(url));
    if (!QDesktopServices::openUrl(address)) {
        const bool mail = address.scheme() == QStringLiteral("mailto");
        return Outcome::failure(QStringLiteral("无法打开地址“%1”：系统中没有设置默认的%2。")
                                    .arg(url, mail ? QStringLiteral("邮件程序") : QStringLiteral("浏览器")));
    }
    return Outcome::success();
}

Outcome startProgram(const QString &program, const QStringList &arguments)
{
    const QFileInfo info(program);
    if (!info.exists())
        return Outcome::failure(QStringLiteral("无法启动“%1”：程序文件不存在。").arg(shown(program)));
    // A folder or a file without execute permission gets its own message here instead of the
    // generic refusal below.
    if (info.isDir() || !info.isExecutable())
        return Outcome::failure(QStringLiteral("无法启动“%1”：这不是可以运行的程序。").arg(shown(program)));
    QProcess process;
    process.setProgram(info.absoluteFilePath());
    process.setArguments(arguments);
    process.setWorkingDirectory(info.absolutePath());
    if (!process.startDetached()) {
        // Qt's own reason goes only to standard error; the user sees the generic Chinese message.
        std::fprintf(stderr, "%s: %s\n", QFile::encodeName(program).constData(),
            process.errorString().toLocal8Bit().constData());
        return Outcome::failure(QStringLiteral("无法启动“%1”：系统拒绝运行它。").arg(shown(program)));
    }
    return Outcome::success();
}

QString desktopFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

QString loginName()
{
    // Reads the account entry of the real user id; without one, the USER variable is used, which
    // may be empty.
    if (const passwd *entry = getpwuid(getuid()); entry && entry->pw_name)
        return QString::fromLocal8Bit(entry->pw_name);
    return qEnvironmentVariable("USER");
}

} // namespace common
