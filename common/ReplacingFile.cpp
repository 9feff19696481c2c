#include "common/ReplacingFile.h"

#include "common/FileNames.h"
#include "common/InterruptCleanup.h"
#include "common/SystemError.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <unistd.h>

namespace common {

ReplacingFile::ReplacingFile(QString path, Durability durability)
    : m_path(std::move(path))
    , m_durability(durability)
{
}

ReplacingFile::~ReplacingFile()
{
    if (!m_committed && !m_file.fileName().isEmpty()) {
        m_file.close();
        m_file.remove();
    }
    interruptCleanup::unlist(m_interruptTicket);
}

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

} // namespace

bool ReplacingFile::open()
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
        m_file.setFileName(target.absolutePath() + QStringLiteral("/.") + target.fileName().left(64)
            + QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        // Listed before it exists: an interrupt between creating the file
        // and listing it would otherwise leave it behind.
        m_interruptTicket = interruptCleanup::list(m_file.fileName());
        if (m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (kept && !m_file.setPermissions(*kept))
                return fail(m_file.errorString());
            return true;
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

bool ReplacingFile::write(const char *data, qint64 size)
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
    return true;
}

bool ReplacingFile::seek(qint64 position)
{
    if (!m_file.seek(position))
        return fail(m_file.errorString());
    return true;
}

bool ReplacingFile::commit()
{
    if (!m_file.flush())
        return fail(m_file.errorString());
    if (m_durability == Durability::FlushToDisk && ::fsync(m_file.handle()) != 0)
        return fail(qt_error_string(errno));
    m_file.close();
    if (m_file.error() != QFileDevice::NoError)
        return fail(m_file.errorString());
    if (std::rename(QFile::encodeName(m_file.fileName()).constData(), bytesFromFileName(m_path).constData())
        != 0)
        return fail(qt_error_string(errno));
    m_committed = true;
    interruptCleanup::unlist(m_interruptTicket);
    m_interruptTicket = -1;
    return true;
}

bool ReplacingFile::fail(const QString &reason)
{
    m_error = readableReason(reason);
    return false;
}

} // namespace common
