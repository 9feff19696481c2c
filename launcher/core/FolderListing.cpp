#include "launcher/core/FolderListing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QTextStream>
#include <QUrl>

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
    bool inEntry = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            inEntry = line == QStringLiteral("[Desktop Entry]");
            continue;
        }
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

QString entryRow(const QFileInfo &info)
{
    const QString address = QUrl::fromLocalFile(info.absoluteFilePath()).toString(QUrl::FullyEncoded);
    QString name = info.fileName();
    QString kind = QStringLiteral("文件");
    if (info.isDir()) {
        kind = QStringLiteral("文件夹");
    } else if (isDesktopEntry(info)) {
        name = desktopEntryName(info.absoluteFilePath());
        kind = QStringLiteral("程序");
    }
    return QStringLiteral("<li class=\"%1\"><a href=\"%2\">%3</a> <span>%4</span></li>\n")
        .arg(info.isDir() ? QStringLiteral("dir") : QStringLiteral("file"), address, name.toHtmlEscaped(),
            kind);
}

} // namespace

QString folderListingHtml(const QString &folder)
{
    const QDir dir(folder);
    QString html = QStringLiteral(
        "<!DOCTYPE html><html lang=\"zh-CN\"><head><meta charset=\"utf-8\"><title>%1</title><style>"
        "body{font:13px sans-serif;margin:6px;background:#fff}h1{font-size:14px;margin:0 0 6px}"
        "ul{list-style:none;padding:0;margin:0}li{padding:3px 4px;border-bottom:1px solid #e4eee4}"
        "li.dir a{font-weight:bold}a{color:#004000;text-decoration:none}a:hover{text-decoration:underline}"
        "span{color:#888;float:right}p{color:#888}</style></head><body><h1>%1</h1>\n")
                       .arg(dir.dirName().toHtmlEscaped());
    if (!dir.exists()) {
        html
            += QStringLiteral("<p>找不到文件夹 %1</p>").arg(QDir::toNativeSeparators(folder).toHtmlEscaped());
    } else {
        const QFileInfoList entries = dir.entryInfoList(
            QDir::AllEntries | QDir::NoDotAndDotDot, QDir::DirsFirst | QDir::Name | QDir::IgnoreCase);
        if (entries.isEmpty())
            html += QStringLiteral("<p>（空文件夹）</p>");
        html += QStringLiteral("<ul>\n");
        for (const QFileInfo &info : entries)
            html += entryRow(info);
        html += QStringLiteral("</ul>");
    }
    return html + QStringLiteral("</body></html>");
}

QStringList desktopEntryCommand(const QString &path)
{
    const QHash<QString, QString> keys = desktopEntryKeys(path);
    if (keys.value(QStringLiteral("Type")) != QStringLiteral("Application"))
        return {};
    QStringList command;
    for (const QString &word : QProcess::splitCommand(keys.value(QStringLiteral("Exec")))) {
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
