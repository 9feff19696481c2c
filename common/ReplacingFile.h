#pragma once

#include <QFile>
#include <QString>

namespace common {

// Writes a file by way of a temporary file in the target's folder that is
// renamed over the target on commit(): a failure part-way never leaves a
// half-written file and never costs the old one. Dropped without a commit,
// the temporary file is removed, and so it is when a program that asked for
// it (common/InterruptCleanup.h) is interrupted. A link is written through
// (the file it points to is replaced, the link stays) and a replaced file
// keeps its permissions.
class ReplacingFile {
public:
    enum class Durability {
        // The content reaches the disk before the rename: what the user made
        // survives a system crash too.
        FlushToDisk,
        // Left to the system's cache: for files that can be made again (a
        // generated page, a converted picture), where a flush per file would
        // cost more than making the file.
        LeaveToSystem,
    };

    explicit ReplacingFile(QString path, Durability durability = Durability::FlushToDisk);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile &) = delete;
    ReplacingFile &operator=(const ReplacingFile &) = delete;

    bool open();
    bool write(const char *data, qint64 size);
    bool write(const QByteArray &bytes) { return write(bytes.constData(), bytes.size()); }
    // Moves the write position, for formats whose parts are written out of
    // order; writing past the end grows the file.
    bool seek(qint64 position);
    bool commit();

    // Why the last step failed, in the user's language where the reason is a
    // common one (see SystemError.h).
    QString errorString() const { return m_error; }

private:
    bool fail(const QString &reason);

    QString m_path;
    Durability m_durability;
    QFile m_file;
    QString m_error;
    bool m_committed = false;
    int m_interruptTicket = -1; // the temporary file on the interrupt cleanup list
};

} // namespace common
