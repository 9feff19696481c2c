#include "recorder/core/RecordingSession.h"
#include "common/SystemError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "recorder/core/LeftoverRecordings.h"

namespace recorder {

namespace {

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

void printLine(const QString &line)
{
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
}

// The sessions recording now. A program that loses its display is ended by
// the windowing library with exit(), past every destructor on the stack;
// the exit handler completes what they recorded. Never freed, so that it
// outlives every other static at exit.
struct Running {
    std::mutex lock;
    QList<RecordingSession *> sessions;
};

Running &running()
{
    static Running *list = [] {
        auto *made = new Running;
        std::atexit([] {
            std::lock_guard locker(running().lock);
            for (RecordingSession *session : std::as_const(running().sessions))
                session->finishAtExit();
        });
        return made;
    }();
    return *list;
}

} // namespace

RecordingSession::~RecordingSession()
{
    if (active()) {
        if (const common::Outcome finished = finish(); !finished)
            printLine(finished.message());
    }
    std::lock_guard locker(running().lock);
    running().sessions.removeAll(this);
}

void RecordingSession::finishAtExit()
{
    if (!active())
        return;
    const common::Outcome finished = finish();
    printLine(finished ? QStringLiteral("录像已保存：%1").arg(shown(m_videoPath)) : finished.message());
}

common::Outcome RecordingSession::start(const QString &videoPath, QSize frameSize, int framesPerSecond)
{
    QMutexLocker locker(&m_lock);
    if (m_writer)
        return common::Outcome::failure(QStringLiteral("正在录像。"));
    // Frames go to a hidden file beside the video that replaces it when
    // finished, after it reached the disk. Whatever keeps it from being
    // finished, the frames stay: a killed program leaves the hidden file for
    // the next start, a failure keeps it under a visible name.
    auto file = std::make_unique<common::ReplacingFile>(videoPath,
        common::ReplacingFile::Durability::FlushToDisk, common::ReplacingFile::OnFailure::KeepWritten);
    if (common::Outcome opened = file->open(); !opened)
        return opened;
    // The writer has the file open on its own, unbuffered: a frame that
    // doesn't fit fails at once, at a known place.
    auto writer = std::make_unique<MjpegAviWriter>(file->temporaryPath(), frameSize, framesPerSecond);
    if (!writer->open()) {
        const QString reason = writer->errorString();
        writer.reset();
        file->discard(); // nothing recorded yet
        return common::Outcome::failure(
            QStringLiteral("无法写入录像文件：\n%1\n%2").arg(shown(videoPath), reason));
    }
    m_videoPath = videoPath;
    m_file = std::move(file);
    m_writer = std::move(writer);
    m_pacer = FramePacer(framesPerSecond);
    locker.unlock();
    std::lock_guard listed(running().lock);
    if (!running().sessions.contains(this))
        running().sessions.append(this);
    return common::Outcome::success();
}

bool RecordingSession::active() const
{
    QMutexLocker locker(&m_lock);
    return m_writer != nullptr;
}

qint64 RecordingSession::bytesWritten() const
{
    QMutexLocker locker(&m_lock);
    return m_writer ? m_writer->bytesWritten() : 0;
}

bool RecordingSession::addFrame(const QByteArray &jpeg, qint64 timestampNs)
{
    QMutexLocker locker(&m_lock);
    if (!m_writer || m_writer->failed())
        return false;
    const int copies = m_pacer.copiesOf(timestampNs);
    for (int i = 0; i < copies; ++i) {
        if (!m_writer->writeFrame(jpeg))
            return false;
    }
    return true;
}

QString RecordingSession::failureReason() const
{
    QMutexLocker locker(&m_lock);
    return m_writer ? common::readableReason(m_writer->errorString()) : QString();
}

common::Outcome RecordingSession::finish()
{
    QMutexLocker locker(&m_lock);
    if (!m_writer)
        return common::Outcome::failure(QStringLiteral("没有正在进行的录像。"));
    std::unique_ptr<MjpegAviWriter> writer = std::move(m_writer);
    std::unique_ptr<common::ReplacingFile> file = std::move(m_file);
    const bool complete = writer->finish();
    const bool cutShort = writer->failed();
    const QString reason = common::readableReason(writer->errorString());
    const int frames = writer->frameCount();
    writer.reset();
    if (frames == 0) {
        file->discard();
        return common::Outcome::failure(QStringLiteral("没有画面，没有保存录像。"));
    }
    if (!complete) {
        // An earlier recording is not replaced by one whose header may be
        // wrong; the frames stay under a name of their own.
        const QString kept = file->keep();
        return common::Outcome::failure(QStringLiteral("无法完成录像文件：\n%1\n%2\n已录下的画面保存在：\n%3")
                                            .arg(shown(m_videoPath), reason, shown(kept)));
    }
    if (common::Outcome committed = file->commit(); !committed)
        return committed; // names where the frames were kept
    if (cutShort)
        return common::Outcome::failure(
            QStringLiteral("录像中断：%1\n已录下的画面保存在：\n%2").arg(reason, shown(m_videoPath)));
    return common::Outcome::success();
}

} // namespace recorder
