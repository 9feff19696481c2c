#pragma once

#include "common/Outcome.h"

#include <QFile>
#include <QString>
#include <QStringList>

namespace common {

// Writes a file by way of a temporary file in the target's folder that is
// renamed over the target on commit(): a failure part-way never leaves a
// half-written file and never costs the old one. A link is written through
// (the file it points to is replaced, the link stays) and a replaced file
// keeps its permissions.
//
// Every step returns an Outcome whose message names the target file and says
// in Chinese why the step failed, ready to show.
//
// What happens to the written content when the file is not committed (the
// commit failed, or the object was dropped before it) depends on the mode:
// - RemoveWritten (the default): the temporary file is removed, also when a
//   program that asked for it (common/InterruptCleanup.h) is interrupted.
// - KeepWritten: for content that cannot be made again (a recording). The
//   written content is kept under a visible name beside the target (see
//   keptPath()), and the failure's message says where; it is not removed on
//   an interrupt either, so a killed program leaves it for its next start
//   (see leftOverTemporaries()); writes are not buffered in the program for
//   the same reason. discard() drops it after all.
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
    enum class OnFailure { RemoveWritten, KeepWritten };

    explicit ReplacingFile(QString path, Durability durability = Durability::FlushToDisk,
        OnFailure onFailure = OnFailure::RemoveWritten);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile &) = delete;
    ReplacingFile &operator=(const ReplacingFile &) = delete;

    Outcome open();
    Outcome write(const char *data, qint64 size);
    Outcome write(const QByteArray &bytes) { return write(bytes.constData(), bytes.size()); }
    // Moves the write position, for formats whose parts are written out of
    // order; writing past the end grows the file.
    Outcome seek(qint64 position);
    Outcome commit();

    // Where the content is being written before the commit.
    QString temporaryPath() const { return m_file.fileName(); }

    // KeepWritten: where the written content was kept after a failed commit
    // or a drop without one; empty before that and in the other mode.
    QString keptPath() const { return m_keptPath; }
    // KeepWritten: removes the written content instead of keeping it.
    void discard();
    // KeepWritten: keeps the written content now, without a commit (it is
    // known not to be fit to replace the target); returns keptPath().
    QString keep();

    // Temporary files a program that was killed while writing `path` left
    // beside it, oldest first.
    static QStringList leftOverTemporaries(const QString &path);

private:
    Outcome fail(const QString &systemReason);
    Outcome failCommit(const QString &systemReason);
    void keepWritten();

    QString m_shownPath; // the path as the caller gave it, for messages
    QString m_path;
    Durability m_durability;
    OnFailure m_onFailure;
    QFile m_file;
    QString m_keptPath;
    bool m_finished = false; // committed, kept or discarded
    int m_interruptTicket = -1; // the temporary file on the interrupt cleanup list
};

} // namespace common
