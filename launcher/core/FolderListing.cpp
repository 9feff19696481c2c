/*
 * Lists a folder for the browsing view, sorts each entry into a kind, and turns launcher entries
 * (.desktop files) into commands to run. Paths are compared after following links where that is
 * possible. liesInside therefore decides both whether an Up entry is offered and whether a link
 * leads out of the root, and actionFor maps each entry to browse, open or run. planLauncherEntry
 * checks the executable bit, parses Exec through desktopEntryCommand and finds the program on the
 * given search path. It stops at the first failure with a message for the user.
 */
#include "launcher/core/FolderListing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>

namespace launcher {

namespace {

// The keys of the [Desktop Entry] group; other groups (actions) are skipped.
QHash<QString, QString> desktopEntryKeys(const QString &path)
{
    QHash<QString, QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    QTextStream in(&file);
    // Only lines after a "[Desktop Entry]" header are kept; any other group header stops
    // collection until that header appears again. A repeated key keeps its last value.
    bool inEntry = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            inEntry = line == QStringLiteral("[Desktop Entry]");
            continue;
        }
        // A line with no '=', or one that starts with '=', gives no key.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (inEntry && equals > 0)
            keys.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return keys;
}

bool isDesktopEntry(const QFileInfo &info)
{
    return info.isFile() && info.suffix() == QStringLiteral("desktop");
}

QString canonicalOrClean(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist, so such a path falls back to its
    // cleaned absolute form.
    return canonical.isEmpty() ? QDir::cleanPath(QFileInfo(path).absoluteFilePath()) : canonical;
}

} // namespace

bool liesInside(const QString &path, const QString &root)
{
    const QString target = canonicalOrClean(path);
    const QString base = canonicalOrClean(root);
    // The added '/' keeps "/home/ab" from counting as inside "/home/a"; a root that already ends
    // in '/', such as "/", is used as it is.
    return target == base
        || target.startsWith(base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/'));
}

FolderAction actionFor(const FolderEntry &entry)
{
    // A link that leaves the root goes to the default handler whatever its kind, even when it
    // points at a folder.
    if (entry.leadsOutside)
        return FolderAction::Open;
    switch (entry.kind) {
    case FolderEntry::Kind::Up:
    case FolderEntry::Kind::Folder:
        return FolderAction::Browse;
    case FolderEntry::Kind::LauncherEntry:
        return FolderAction::Run;
    case FolderEntry::Kind::File:
        break;
    }
    return FolderAction::Open;
}

QList<FolderEntry> folderEntries(const QString &folder, const QString &root)
{
    const QDir dir(folder);
    if (!dir.exists() || !dir.isReadable())
        return {};
    QList<FolderEntry> entries;
    // There is no Up entry at the root itself or in a folder outside it, so browsing cannot climb
    // past the root.
    if (canonicalOrClean(folder) != canonicalOrClean(root) && liesInside(folder, root)) {
        FolderEntry up;
        up.kind = FolderEntry::Kind::Up;
        up.path = QDir::cleanPath(dir.absoluteFilePath(QStringLiteral("..")));
        up.name = QStringLiteral("上一级");
        entries << up;
    }
    const QFileInfoList infos = dir.entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot, QDir::DirsFirst | QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &info : infos) {
        FolderEntry entry;
        entry.path = info.absoluteFilePath();
        entry.name = info.fileName();
        // isDir follows links, so a link to a folder becomes a Folder entry. Entries that are
        // neither folders nor .desktop files keep the default File kind.
        entry.leadsOutside = info.isSymLink() && !liesInside(entry.path, root);
        if (info.isDir()) {
            entry.kind = FolderEntry::Kind::Folder;
        } else if (isDesktopEntry(info)) {
            entry.kind = FolderEntry::Kind::LauncherEntry;
            entry.name = desktopEntryName(entry.path);
            entry.iconName = desktopEntryKeys(entry.path).value(QStringLiteral("Icon"));
        }
        entries << entry;
    }
    return entries;
}

QStringList desktopEntryCommand(const QString &path)
{
    const QHash<QString, QString> keys = desktopEntryKeys(path);
    if (keys.value(QStringLiteral("Type")) != QStringLiteral("Application"))
        return {};
    QStringList command;
    for (const QString &word : QProcess::splitCommand(keys.value(QStringLiteral("Exec")))) {
        // Any two-character word that starts with '%' is dropped, such as "%U" in "app %U".
        if (word.size() == 2 && word.startsWith(QLatin1Char('%'))) // field code
            continue;
        // No shell runs the command, so the home folder is filled in here.
        if (word == QStringLiteral("~") || word.startsWith(QStringLiteral("~/")))
            command << QDir::homePath() + word.mid(1);
        else
            command << word;
    }
    return command;
}

QString desktopEntryName(const QString &path)
{
    const QHash<QString, QString> keys = desktopEntryKeys(path);
    for (const QString &key : {QStringLiteral("Name[zh_CN]"), QStringLiteral("Name")}) {
        if (!keys.value(key).isEmpty())
            return keys.value(key);
    }
    return QFileInfo(path).completeBaseName();
}

} // namespace launcher

namespace launcher {

LaunchPlan planLauncherEntry(const QString &path, const QStringList &searchPath)
{
    LaunchPlan plan;
    const QString name = desktopEntryName(path);
    const QString shown = QDir::toNativeSeparators(path);
    // The permission check comes first, so a non-executable entry is refused before its Exec line
    // is even read.
    if (!QFileInfo(path).isExecutable()) {
        plan.problem
            = QStringLiteral("没有运行“%1”：启动文件 %2 没有执行权限。为了安全，只运行设为可执行的启动文件"
                             "（在文件管理器的属性中允许它作为程序运行，或执行 chmod +x）。")
                  .arg(name, shown);
        return plan;
    }
    QStringList command = desktopEntryCommand(path);
    if (command.isEmpty()) {
        plan.problem = QStringLiteral("无法启动“%1”：%2 不是程序的启动文件").arg(name, shown);
        return plan;
    }
    // The first word names the program; the remaining words become its arguments.
    const QString wanted = command.takeFirst();
    plan.program = QStandardPaths::findExecutable(wanted, searchPath);
    if (plan.program.isEmpty()) {
        const QString package = desktopEntryKeys(path).value(QStringLiteral("X-Debian-Package"));
        plan.problem = package.isEmpty()
            ? QStringLiteral("无法启动“%1”：这台电脑上没有安装程序 %2").arg(name, wanted)
            : QStringLiteral("无法启动“%1”：这台电脑上没有安装程序 %2。它在 Debian 软件包 %3 中，"
                             "可以用“sudo apt install %3”安装。")
                  .arg(name, wanted, package);
        return plan;
    }
    plan.arguments = command;
    return plan;
}

} // namespace launcher
