/*
 * Keeps the last selected rectangle in a one-line text file under the user's state folder.
 * saveLastRegion writes geometryText of the rectangle through QSaveFile, so the file is replaced
 * whole. loadLastRegion reads it back by matching the WxH+X+Y pattern.
 */
#include "capture/core/LastRegion.h"

#include "capture/core/CommandLine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace capture {

QString lastRegionFile()
{
    QString folder = qEnvironmentVariable("XDG_STATE_HOME");
    // Relative paths are not to be used, by the base directory rules.
    if (folder.isEmpty() || QDir::isRelativePath(folder))
        folder = QDir::homePath() + QStringLiteral("/.local/state");
    return folder + QStringLiteral("/Snipsy/last-region");
}

common::Outcome saveLastRegion(const QRect &region)
{
    const QString path = lastRegionFile();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return common::Outcome::failure(
            QStringLiteral("无法创建文件夹“%1”").arg(QFileInfo(path).absolutePath()));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(geometryText(region).toUtf8() + '\n') < 0
        || !file.commit())
        return common::Outcome::failure(QStringLiteral("无法写入“%1”：%2").arg(path, file.errorString()));
    return common::Outcome::success();
}

std::optional<QRect> loadLastRegion()
{
    QFile file(lastRegionFile());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Only the first 100 bytes are read. Width and height take no sign while X and Y may be
    // negative, so "800x600+-10+20" gives QRect(-10, 20, 800, 600).
    static const QRegularExpression form(QStringLiteral("^(\\d+)x(\\d+)\\+(-?\\d+)\\+(-?\\d+)$"));
    const auto match = form.match(QString::fromUtf8(file.read(100)).trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    return QRect(match.captured(3).toInt(), match.captured(4).toInt(), match.captured(1).toInt(),
        match.captured(2).toInt());
}

} // namespace capture
