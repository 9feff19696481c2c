#include "resizer/core/BatchRunner.h"

#include "resizer/core/PictureDecoder.h"
#include "resizer/core/ScaleByRows.h"
#include "resizer/core/TargetName.h"

#include "common/FileNames.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <deque>
#include <future>
#include <vector>

namespace resizer {

namespace {

using Clock = std::chrono::steady_clock;

} // namespace

BatchRunner::BatchRunner(QStringList batchFiles, float scaleFactor, OutputOptions output, QObject *parent)
    : QObject(parent)
    , m_batchFiles(std::move(batchFiles))
    , m_scaleFactor(scaleFactor)
    , m_output(std::move(output))
{
}

void BatchRunner::abandon()
{
    m_abandoned = true;
    m_cancelRequested = true;
}

namespace {

QString comparablePath(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// For every entry, the last earlier entry whose bitmap lands on this entry's
// file (x_50p.bmp listed after x.jpg at 50 %), or -1: such a file may only be
// read once that bitmap was written.
std::vector<qsizetype> writtenBefore(const QStringList &files, const QStringList &targets)
{
    std::vector<qsizetype> after(size_t(files.size()), -1);
    QHash<QString, qsizetype> writer; // target -> the latest entry writing it
    for (qsizetype i = 0; i < files.size(); ++i) {
        after[size_t(i)] = writer.value(comparablePath(files.at(i)), -1);
        writer.insert(comparablePath(targets.at(i)), i);
    }
    return after;
}

} // namespace

void BatchRunner::planTargets()
{
    // Two different sources may name the same target (a.jpg and a.bmp, or
    // two folders' a.jpg with --out): the later one gets a numbered name
    // instead of overwriting what this run just wrote. The same source
    // listed twice writes the same picture again, under the same name.
    QHash<QString, QString> writtenFrom; // target -> the source writing it
    m_targets.clear();
    for (const QString &source : std::as_const(m_batchFiles)) {
        const QString from = comparablePath(source);
        const QString plain
            = targetPathFor(source, m_scaleFactor, extensionFor(m_output.format), m_output.folder);
        QString target = plain;
        for (int number = 2;; ++number) {
            const auto taken = writtenFrom.constFind(comparablePath(target));
            if (taken == writtenFrom.constEnd() || *taken == from)
                break;
            target = numberedPath(plain, number);
        }
        writtenFrom.insert(comparablePath(target), from);
        m_targets << target;
    }
}

void BatchRunner::run()
{
    // Decoding is most of the work and the only part that does not depend
    // on the files before it, so the next files are decoded on other threads
    // while this one is scaled and written; everything the user sees still
    // happens in the list's order. The look-ahead is small to keep at most a
    // few decoded pictures in memory, and never reaches a file that an entry
    // still in progress is about to rewrite.
    constexpr int kLookAhead = 2;
    planTargets();
    const std::vector<qsizetype> mustFollow = writtenBefore(m_batchFiles, m_targets);
    std::deque<std::future<Decoded>> pending;
    qsizetype queued = 0;
    qsizetype current = 0;
    auto queueMore = [&] {
        while (queued < m_batchFiles.size() && pending.size() < size_t(kLookAhead)
            && mustFollow[size_t(queued)] < current) {
            // Deferred as well: when no thread can be had, the decode runs
            // here when its turn comes instead of failing the run.
            pending.push_back(std::async(std::launch::async | std::launch::deferred, &BatchRunner::decode,
                m_batchFiles.at(queued), m_streamAbove));
            ++queued;
        }
    };

    int done = 0;
    bool anyFailed = false;
    for (; current < m_batchFiles.size(); ++current) {
        const QString &source = m_batchFiles.at(current);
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

        if (decoded.notAFile) {
            emit fileSkipped(source, decoded.outcome.message());
            anyFailed = true;
            continue;
        }
        RunEnd stop = RunEnd::Completed;
        if (convertOne(current, std::move(decoded), done, stop))
            continue;
        if (stop == RunEnd::Failed && m_continueAfterFailure) {
            anyFailed = true;
            continue;
        }
        emit finished(stop);
        return;
    }
    emit finished(anyFailed && m_continueAfterFailure ? RunEnd::Failed : RunEnd::Completed);
}

BatchRunner::Decoded BatchRunner::decode(const QString &path, qint64 streamAbove)
{
    Decoded decoded;
    if (common::fileKind(path) == common::FileKind::Other) {
        decoded.notAFile = true;
        decoded.outcome = common::Outcome::failure(QStringLiteral("不是普通文件(文件夹、管道或设备),已跳过"));
        return decoded;
    }
    // Large JPEG and bitmap files are read row by row when their turn comes;
    // here only their header is read.
    decoded.outcome = RowSource::open(path, decoded.rows);
    if (!decoded.outcome)
        return decoded;
    if (decoded.rows) {
        const QSize size = decoded.rows->storedSize();
        if (qint64(size.width()) * size.height() > streamAbove)
            return decoded;
        decoded.rows.reset();
    }
    decoded.outcome = PictureDecoder::decode(path, decoded.picture);
    return decoded;
}

bool BatchRunner::convertOne(qsizetype index, Decoded decoded, int &done, RunEnd &stop)
{
    const QString &source = m_batchFiles.at(index);
    if (!decoded.outcome) {
        emit fileFailed(source, decoded.outcome.message());
        stop = RunEnd::Failed;
        return false;
    }
    const QString &target = m_targets.at(index);
    if (target != targetPathFor(source, m_scaleFactor, extensionFor(m_output.format), m_output.folder))
        emit targetRenamed(source, target);
    if (decoded.rows) {
        const ScaleByRows::Reopen reopen
            = [&source](std::unique_ptr<RowSource> &again) { return RowSource::open(source, again); };
        return convertByRows(index, *decoded.rows, reopen, done, stop);
    }
    if (!(m_scaleFactor > 0.0f)) {
        // Not the user's doing: a failure like any other, or a script would
        // be told all went well.
        emit fileFailed(source, QStringLiteral("内存不足,无法缩放"));
        stop = RunEnd::Failed;
        return false;
    }
    // The decoded picture is read row by row like a file, and the target
    // written as it is made: no scaled copy is held.
    const std::unique_ptr<RowSource> sourceRows
        = RowSource::fromPicture(std::move(decoded.picture)); // SourcePict
    return convertByRows(index, *sourceRows, {}, done, stop);
}

} // namespace resizer

namespace resizer {

bool BatchRunner::convertByRows(
    qsizetype index, RowSource &rows, const ScaleByRows::Reopen &reopen, int &done, RunEnd &stop)
{
    const QString &source = m_batchFiles.at(index);
    const QString &target = m_targets.at(index);
    emit fileStarted(source, target);
    const std::unique_ptr<RowWriter> writer = RowWriter::create(m_output.format, m_output.quality);
    common::Outcome reason = common::Outcome::success();
    const auto started = Clock::now();
    const ScaleByRows::End end
        = ScaleByRows::run(rows, reopen, m_scaleFactor, *writer, target, m_cancelRequested, reason);
    m_times.scale += Clock::now() - started;
    if (end == ScaleByRows::End::Cancelled) {
        stop = m_abandoned ? RunEnd::Abandoned : RunEnd::Cancelled;
        return false;
    }
    if (end == ScaleByRows::End::Failed) {
        emit fileFailed(source, reason.message());
        stop = RunEnd::Failed;
        return false;
    }
    emit fileCounted(++done);
    if (m_abandoned) {
        stop = RunEnd::Abandoned;
        return false;
    }
    const auto finishing = Clock::now();
    const common::Outcome written = writer->finish();
    m_times.write += Clock::now() - finishing;
    if (!written) {
        emit fileFailed(target, written.message());
        stop = RunEnd::Failed;
        return false;
    }
    emit pairConverted(source, target);
    return true;
}

} // namespace resizer
