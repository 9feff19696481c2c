#include "common/ReplacingFile.h"

#include "common/FileNames.h"
#include "common/InterruptCleanup.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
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

bool ReplacingFile::open()
{
    const QFileInfo target(m_path);
    // A hidden name beside the target, so the rename stays in one file
    // system; NewOnly never writes through a file or link someone else put
    // there.
    for (int attempt = 0; attempt < 100; ++attempt) {
        m_file.setFileName(target.absolutePath() + QStringLiteral("/.") + target.fileName().left(64)
            + QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        if (m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            m_interruptTicket = interruptCleanup::list(m_file.fileName());
            return true;
        }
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
    m_error = reason;
    return false;
}

} // namespace common
