/*
 * Finds the recordings a run left unfinished beside a video path and tries to save each one under
 * a name of its own. leftoverRecordings gathers the hidden part files and the leftover temporaries
 * that ReplacingFile reports. recoverRecordings hands each one to recoverOne, which reopens it
 * with MjpegAviWriter::resume, finishes it and renames it to the path keptRecordingPath builds
 * from when it was begun. recoveryMessage turns the results into the text shown to the user.
 */
#include "recorder/core/LeftoverRecordings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/ReplacingFile.h"
#include "recorder/core/DateTimeText.h"
#include "recorder/core/MjpegAviWriter.h"

namespace recorder {

namespace {

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// When a file was begun: its birth where the file system keeps it, else its
// last change.
QDateTime madeAt(const QFileInfo &info)
{
    const QDateTime born = info.birthTime();
    return born.isValid() ? born : info.lastModified();
}

RecoveredRecording recoverOne(const QString &videoPath, const QString &leftover)
{
    RecoveredRecording result;
    result.leftover = leftover;
    // Read before the writer touches the file, since finishing it rewrites the file and would move
    // its last-change time to now.
    const QDateTime made = madeAt(QFileInfo(leftover));
    MjpegAviWriter::ResumeProblem problem = MjpegAviWriter::ResumeProblem::None;
    QString reason;
    std::unique_ptr<MjpegAviWriter> writer = MjpegAviWriter::resume(leftover, &problem, &reason);
    if (!writer) {
        // Any other failure leaves the result with no frames and no problem, so recoverRecordings
        // drops it quietly.
        if (problem == MjpegAviWriter::ResumeProblem::Unusable)
            result.problem = reason;
        return result;
    }
    result.frames = writer->frameCount();
    if (result.frames == 0) {
        // The writer is closed before the file is removed; a file with no frames is worth neither
        // keeping nor reporting.
        writer.reset();
        QFile::remove(leftover);
        return result;
    }
    // Without a complete header most players still find the frames by
    // reading the frame list, so the file is given its name either way.
    if (!writer->finish())
        result.problem = writer->errorString();
    // Closed before the rename, so the file is no longer held open when it is moved.
    writer.reset();
    const QString kept = keptRecordingPath(videoPath, made);
    QFile file(leftover);
    // Never over another file: rename() refuses an existing name.
    if (!file.rename(kept)) {
        if (result.problem.isEmpty())
            result.problem = file.errorString();
        return result;
    }
    // Owner may read and write, group and others only read.
    QFile::setPermissions(kept,
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    result.keptAs = kept;
    return result;
}

} // namespace

QStringList leftoverRecordings(const QString &videoPath)
{
    const QFileInfo video(videoPath);
    // QDir::Time puts the newest first and Reversed turns that round, so the oldest leftover comes
    // first.
    const QStringList earlier
        = QDir(video.absolutePath())
              .entryList({QStringLiteral(".") + video.fileName() + QStringLiteral(".*.part")},
                  QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Time | QDir::Reversed);
    QStringList found;
    for (const QString &name : earlier)
        found.append(video.absoluteDir().filePath(name));
    return found + common::ReplacingFile::leftOverTemporaries(videoPath);
}

QList<RecoveredRecording> recoverRecordings(const QString &videoPath, const QStringList &leftovers)
{
    QList<RecoveredRecording> recovered;
    for (const QString &leftover : leftovers) {
        RecoveredRecording one = recoverOne(videoPath, leftover);
        // Only results with frames or a problem are reported; empty files and quiet failures are
        // left out.
        if (one.frames > 0 || !one.problem.isEmpty())
            recovered.append(one);
    }
    return recovered;
}

QString keptRecordingPath(const QString &videoPath, const QDateTime &made)
{
    const QFileInfo video(videoPath);
    const QDir folder = video.absoluteDir();
    // For "clip.avi" this gives "clip <time made>.avi"; freeName is handed a test for names
    // already in the folder.
    const QString name = QStringLiteral("%1 %2.%3")
                             .arg(video.completeBaseName(),
                                 made.toString(QStringLiteral("yyyy-MM-dd H时mm分ss秒")), video.suffix());
    return folder.filePath(freeName(name, [&](const QString &n) { return folder.exists(n); }));
}

QString recoveryMessage(const QList<RecoveredRecording> &recovered)
{
    QStringList lines;
    for (const RecoveredRecording &one : recovered) {
        // Three cases: kept whole, kept though finishing failed, or not renamed and still at its
        // leftover path.
        if (!one.keptAs.isEmpty() && one.problem.isEmpty())
            lines << QStringLiteral("上次的录像没有正常结束，已修复（%1 帧），保存在：\n%2")
                         .arg(one.frames)
                         .arg(shown(one.keptAs));
        else if (!one.keptAs.isEmpty())
            lines << QStringLiteral("上次的录像没有正常结束，无法完全修复（%1），已录下的 %2 帧保存在：\n%3")
                         .arg(one.problem)
                         .arg(one.frames)
                         .arg(shown(one.keptAs));
        else
            lines << QStringLiteral("上次的录像没有正常结束，无法修复（%1），已录下的画面仍在：\n%2")
                         .arg(one.problem, shown(one.leftover));
    }
    return lines.join(QStringLiteral("\n\n"));
}

} // namespace recorder
