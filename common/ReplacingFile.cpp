#include "common/ReplacingFile.h"

#include "common/FileNames.h"
#include "common/InterruptCleanup.h"
#include "common/SystemError.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <unistd.h>
#include <utility>

namespace common {

namespace {

// The file a path finally names: a link is replaced by what it points to, so
// that writing through a link changes the file behind it instead of putting
// a plain file where the link was.
QString finalTarget(const QString &path)
{
    QString current = path;
    // The system gives up on longer chains as well.
    for (int depth = 0; depth < 40; ++depth) {
        const QFileInfo info(current);
        if (!info.isSymLink())
            return current;
        current = info.symLinkTarget();
    }
    return current;
}

// The temporary files of a target are hidden names beside it:
// ".NAME.xxxxxxxx.tmp", NAME cut to 64 characters.
QString temporaryPrefix(const QFileInfo &target)
{
    return QStringLiteral(".") + target.fileName().left(64) + QStringLiteral(".");
}

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

ReplacingFile::ReplacingFile(QString path, Durability durability, OnFailure onFailure)
    : m_shownPath(path)
    , m_path(std::move(path))
    , m_durability(durability)
    , m_onFailure(onFailure)
{
}

ReplacingFile::~ReplacingFile()
{
    if (!m_finished && !m_file.fileName().isEmpty()) {
        if (m_onFailure == OnFailure::KeepWritten) {
            keepWritten();
            std::fprintf(stderr, "%s\n",
                QStringLiteral("“%1”没有写完，已写入的内容保存在“%2”。")
                    .arg(shown(m_shownPath), shown(m_keptPath))
                    .toLocal8Bit()
                    .constData());
        } else {
            discard();
        }
    }
    interruptCleanup::unlist(m_interruptTicket);
}

Outcome ReplacingFile::open()
{
    m_path = finalTarget(m_path);
    const QFileInfo target(m_path);
    // The replacement keeps the permissions of the file it replaces (a
    // private 0600 file stays private).
    const std::optional<QFileDevice::Permissions> kept
        = target.exists() ? std::optional(target.permissions()) : std::nullopt;
    // A hidden name beside the target, so the rename stays in one file
    // system; NewOnly never writes through a file or link someone else put
    // there.
    for (int attempt = 0; attempt < 100; ++attempt) {
        m_file.setFileName(target.absolutePath() + QLatin1Char('/') + temporaryPrefix(target)
            + QStringLiteral("%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        // Listed before it exists: an interrupt between creating the file
        // and listing it would otherwise leave it behind. Content that cannot
        // be made again stays on an interrupt.
        if (m_onFailure == OnFailure::RemoveWritten)
            m_interruptTicket = interruptCleanup::list(m_file.fileName());
        // Content that cannot be made again goes straight to the system, so
        // a program killed a moment later leaves all it wrote.
        const QIODevice::OpenMode unbuffered
            = m_onFailure == OnFailure::KeepWritten ? QIODevice::Unbuffered : QIODevice::OpenMode();
        if (m_file.open(QIODevice::ReadWrite | QIODevice::NewOnly | unbuffered)) {
            if (kept && !m_file.setPermissions(*kept))
                return fail(m_file.errorString());
            return Outcome::success();
        }
        interruptCleanup::unlist(m_interruptTicket);
        m_interruptTicket = -1;
        if (!m_file.exists())
            break;
    }
    const QString reason = m_file.errorString();
    m_file.setFileName(QString());
    return fail(reason);
}

Outcome ReplacingFile::write(const char *data, qint64 size)
{
    // A short write (the disk filled up part-way) carries no error of its
    // own; writing the rest brings out the system's reason.
    while (size > 0) {
        const qint64 written = m_file.write(data, size);
        if (written <= 0)
            return fail(m_file.errorString());
        data += written;
        size -= written;
    }
    return Outcome::success();
}

Outcome ReplacingFile::seek(qint64 position)
{
    if (!m_file.seek(position))
        return fail(m_file.errorString());
    return Outcome::success();
}

Outcome ReplacingFile::commit()
{
    if (m_finished || !m_file.isOpen())
        return Outcome::failure(QStringLiteral("无法写入文件“%1”：文件没有打开。").arg(shown(m_shownPath)));
    if (!m_file.flush())
        return failCommit(m_file.errorString());
    if (m_durability == Durability::FlushToDisk && ::fsync(m_file.handle()) != 0)
        return failCommit(qt_error_string(errno));
    m_file.close();
    if (m_file.error() != QFileDevice::NoError)
        return failCommit(m_file.errorString());
    if (std::rename(QFile::encodeName(m_file.fileName()).constData(), bytesFromFileName(m_path).constData())
        != 0)
        return failCommit(qt_error_string(errno));
    m_finished = true;
    interruptCleanup::unlist(m_interruptTicket);
    m_interruptTicket = -1;
    return Outcome::success();
}

void ReplacingFile::discard()
{
    if (m_finished || m_file.fileName().isEmpty())
        return;
    m_file.close();
    m_file.remove();
    m_finished = true;
}

QString ReplacingFile::keep()
{
    if (!m_finished && m_onFailure == OnFailure::KeepWritten)
        keepWritten();
    return m_keptPath;
}

void ReplacingFile::keepWritten()
{
    if (m_file.fileName().isEmpty())
        return;
    m_file.close();
    m_finished = true;
    m_keptPath = m_file.fileName();
    // A visible name that players and file managers show, beside the target
    // and never over another file; where the folder refuses that, the
    // content stays under its hidden name.
    const QFileInfo target(m_path);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString suffix = target.suffix().isEmpty() ? QString() : QLatin1Char('.') + target.suffix();
    for (int attempt = 1; attempt <= 20; ++attempt) {
        const QString number = attempt == 1 ? QString() : QStringLiteral("-%1").arg(attempt);
        const QString visible = target.absolutePath() + QLatin1Char('/') + target.completeBaseName()
            + QStringLiteral("-未完成-") + stamp + number + suffix;
        if (QFile::exists(visible))
            continue;
        if (QFile::rename(m_keptPath, visible))
            m_keptPath = visible;
        return;
    }
}

Outcome ReplacingFile::fail(const QString &systemReason)
{
    return Outcome::failure(
        QStringLiteral("无法写入文件“%1”：%2").arg(shown(m_shownPath), readableReason(systemReason)));
}

Outcome ReplacingFile::failCommit(const QString &systemReason)
{
    const Outcome failed = fail(systemReason);
    if (m_onFailure == OnFailure::RemoveWritten)
        return failed;
    keepWritten();
    return Outcome::failure(
        failed.message() + QStringLiteral("\n已写入的内容保存在“%1”。").arg(shown(m_keptPath)));
}

QStringList ReplacingFile::leftOverTemporaries(const QString &path)
{
    const QFileInfo target(finalTarget(path));
    const QString prefix = temporaryPrefix(target);
    static const QRegularExpression tail(QStringLiteral("^[0-9a-f]{8}\\.tmp$"));
    QStringList paths;
    const QFileInfoList entries
        = QDir(target.absolutePath())
              .entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Time | QDir::Reversed);
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        if (name.startsWith(prefix) && tail.match(name.mid(prefix.size())).hasMatch() && !entry.isSymLink())
            paths.append(entry.absoluteFilePath());
    }
    return paths;
}

} // namespace common
