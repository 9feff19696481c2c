#include "resizer/core/BatchRunner.h"

#include "resizer/core/BitmapWriter.h"
#include "resizer/core/PictureDecoder.h"
#include "resizer/core/ScalePicture.h"
#include "resizer/core/TargetName.h"

#include <deque>
#include <future>

namespace resizer {

namespace {

using Clock = std::chrono::steady_clock;

} // namespace

BatchRunner::BatchRunner(
    QStringList batchFiles, float scaleFactor, std::atomic<bool> &cancelRequested, QObject *parent)
    : QObject(parent)
    , m_batchFiles(std::move(batchFiles))
    , m_scaleFactor(scaleFactor)
    , m_cancelRequested(cancelRequested)
{
}

void BatchRunner::abandon()
{
    m_abandoned = true;
    m_cancelRequested = true;
}

void BatchRunner::run()
{
    // Decoding is most of the work and the only part that does not depend
    // on the files before it, so the next files are decoded on other threads
    // while this one is scaled and written; everything the user sees still
    // happens in the list's order. The look-ahead is small to keep at most a
    // few decoded pictures in memory.
    constexpr int kLookAhead = 2;
    std::deque<std::future<Decoded>> pending;
    qsizetype queued = 0;
    auto queueMore = [&] {
        while (queued < m_batchFiles.size() && pending.size() < size_t(kLookAhead)) {
            // Deferred as well: when no thread can be had, the decode runs
            // here when its turn comes instead of failing the run.
            pending.push_back(std::async(
                std::launch::async | std::launch::deferred, &BatchRunner::decode, m_batchFiles.at(queued)));
            ++queued;
        }
    };

    int done = 0;
    bool anyFailed = false;
    for (const QString &source : m_batchFiles) {
        if (m_abandoned) {
            emit finished(RunEnd::Abandoned);
            return;
        }
        queueMore();
        auto started = Clock::now();
        Decoded decoded = pending.front().get();
        pending.pop_front();
        m_times.decode += Clock::now() - started;
        queueMore();

        RunEnd stop = RunEnd::Completed;
        if (convertOne(source, std::move(decoded), done, stop))
            continue;
        if (stop == RunEnd::Failed && m_continueAfterFailure) {
            anyFailed = true;
            continue;
        }
        emit finished(stop);
        return;
    }
    emit finished(anyFailed ? RunEnd::Failed : RunEnd::Completed);
}

BatchRunner::Decoded BatchRunner::decode(const QString &path)
{
    Decoded decoded;
    decoded.outcome = PictureDecoder::decode(path, decoded.picture);
    return decoded;
}

bool BatchRunner::convertOne(const QString &source, Decoded decoded, int &done, RunEnd &stop)
{
    if (!decoded.outcome) {
        emit fileFailed(source, decoded.outcome.message());
        stop = RunEnd::Failed;
        return false;
    }
    QImage SourcePict = std::move(decoded.picture);

    const QString target = targetPathFor(source, m_scaleFactor);
    emit fileStarted(source, target);

    auto started = Clock::now();
    QImage TargetPict;
    const bool drawn = ScalePicture(SourcePict, m_scaleFactor, TargetPict, m_cancelRequested);
    m_times.scale += Clock::now() - started;
    SourcePict = QImage(); // the source is the biggest thing held; let it go before writing
    if (!drawn) {
        if (m_abandoned) {
            stop = RunEnd::Abandoned;
        } else if (m_cancelRequested) {
            stop = RunEnd::Cancelled;
        } else {
            // Not the user's doing (the scaled picture found no memory): a
            // failure like any other, or a script would be told all went well.
            emit fileFailed(source, QStringLiteral("内存不足,无法缩放"));
            stop = RunEnd::Failed;
        }
        return false;
    }

    // Counted before the write, as the progress window always has.
    emit fileCounted(++done);
    if (m_abandoned) {
        stop = RunEnd::Abandoned;
        return false;
    }

    started = Clock::now();
    const common::Outcome written = BitmapWriter::WriteTargetBitmap(TargetPict, target);
    m_times.write += Clock::now() - started;
    if (!written) {
        emit fileFailed(target, written.message());
        stop = RunEnd::Failed;
        return false;
    }
    emit pairConverted(source, target);
    return true;
}

} // namespace resizer
