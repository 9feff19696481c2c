#include "recorder/core/RecordingSession.h"
#include "common/SystemError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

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
    const QFileInfo target(videoPath);
    // A hidden name of our own beside the video file, so the final rename
    // stays within one file system.
    QTemporaryFile part(
        target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX.part"));
    part.setAutoRemove(false);
    if (!part.open())
        return common::Outcome::failure(
            QStringLiteral("无法写入录像文件：\n%1\n%2")
                .arg(shown(videoPath), common::readableReason(part.errorString())));
    const QString partPath = part.fileName();
    part.close();
    // Temporary files are private; the finished video is an ordinary file.
    QFile::setPermissions(partPath,
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);

    auto writer = std::make_unique<MjpegAviWriter>(partPath, frameSize, framesPerSecond);
    if (!writer->open()) {
        QFile::remove(partPath);
        return common::Outcome::failure(
            QStringLiteral("无法写入录像文件：\n%1\n%2")
                .arg(shown(videoPath), common::readableReason(writer->errorString())));
    }
    m_videoPath = videoPath;
    m_partPath = partPath;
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
    const bool complete = writer->finish();
    const QString reason = common::readableReason(writer->errorString());
    if (writer->frameCount() == 0) {
        QFile::remove(m_partPath);
        return common::Outcome::failure(QStringLiteral("没有画面，没有保存录像。"));
    }
    if (!complete) {
        // The frames stay, under a name of their own: an earlier recording
        // is not replaced by one whose header may be wrong.
        const QString kept = keptRecordingPath(m_videoPath, QDateTime::currentDateTime());
        const QString keptAt = QFile::rename(m_partPath, kept) ? kept : m_partPath;
        return common::Outcome::failure(QStringLiteral("无法完成录像文件：\n%1\n%2\n已录下的画面保存在：\n%3")
                                            .arg(shown(m_videoPath), reason, shown(keptAt)));
    }
    std::error_code error;
    std::filesystem::rename(
        QFile::encodeName(m_partPath).toStdString(), QFile::encodeName(m_videoPath).toStdString(), error);
    if (error) {
        QFile::remove(m_partPath);
        return common::Outcome::failure(
            QStringLiteral("无法保存录像文件：\n%1\n%2")
                .arg(shown(m_videoPath), QString::fromLocal8Bit(error.message())));
    }
    if (writer->failed())
        return common::Outcome::failure(
            QStringLiteral("录像中断：%1\n已录下的画面保存在：\n%2").arg(reason, shown(m_videoPath)));
    return common::Outcome::success();
}

} // namespace recorder
