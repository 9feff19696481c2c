#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace recorder {

// A recording that a program stopped without warning (killed, or its display
// lost) left unfinished beside the video file, and what became of it.
struct RecoveredRecording {
    QString leftover; // the hidden file it was found in
    QString keptAs; // the visible file its frames are in now; empty when they stay in `leftover`
    int frames = 0;
    QString problem; // why it could not be completed or renamed; empty when it was
};

// The hidden files beside `videoPath` that recordings into it are written to
// while they run, oldest first; those a program is writing now are among
// them (recoverRecordings() leaves them alone).
QStringList leftoverRecordings(const QString &videoPath);

// Completes each left-over recording (its indexes rebuilt from the frames
// written) and gives it a visible name beside the video file that names the
// moment it was begun, never replacing another file. A left-over without a
// single whole frame holds nothing and is removed; no frame is ever removed.
QList<RecoveredRecording> recoverRecordings(const QString &videoPath, const QStringList &leftovers);

// "CAPTURE 2026-12-13 9时05分07秒.avi" beside the video file, for a recording
// begun at `made` that must not replace it; with " (2)", ... when taken.
QString keptRecordingPath(const QString &videoPath, const QDateTime &made);

// What the user is told about the recovered recordings; empty when none.
QString recoveryMessage(const QList<RecoveredRecording> &recovered);

} // namespace recorder
