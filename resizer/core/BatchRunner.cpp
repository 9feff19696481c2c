#include "resizer/core/BatchRunner.h"

#include "resizer/core/Orientation.h"
#include "resizer/core/PictureDecoder.h"
#include "resizer/core/PictureMemory.h"
#include "resizer/core/ScaleByRows.h"
#include "resizer/core/ScalePicture.h"
#include "resizer/core/TargetName.h"

#include "common/FileNames.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <cstring>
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
                this, m_batchFiles.at(queued)));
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

namespace {

// Keeps the rows written to it in a picture: the target of a reduction,
// made on a decoding thread and written to its file in the list's order.
class PictureRowWriter : public RowWriter {
public:
    common::Outcome begin(const QString &, QSize size) override
    {
        m_picture = newPicture(size, QImage::Format_BGR888);
        if (m_picture.isNull())
            return common::Outcome::failure(QStringLiteral("内存不足,无法缩放"));
        return common::Outcome::success();
    }
    common::Outcome writeRow(const uchar *row) override
    {
        std::memcpy(m_picture.scanLine(m_next++), row, size_t(m_picture.width()) * 3);
        return common::Outcome::success();
    }
    common::Outcome finish() override { return common::Outcome::success(); }
    QImage take() { return std::move(m_picture); }

private:
    QImage m_picture;
    int m_next = 0;
};

// Opens `path` again from its start, for scaling in bands.
ScaleByRows::Reopen reopenFrom(const QString &path)
{
    return [path](std::unique_ptr<RowSource> &again) { return RowSource::open(path, again); };
}

qint64 pixelsOf(QSize size)
{
    return qint64(size.width()) * size.height();
}

} // namespace

BatchRunner::Decoded BatchRunner::decode(const QString &path) const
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
    const bool reducing = m_scaleFactor > 0.0f && m_scaleFactor <= 1.0f;
    if (decoded.rows) {
        const RowSource &source = *decoded.rows;
        const bool large = pixelsOf(source.storedSize()) > m_streamAbove;
        // A reduction is scaled here straight from the file: the picture is
        // never held whole, and its rows pass through one small buffer
        // instead of a fresh picture-sized one. A larger picture is too when
        // reading it holds a few rows only and its target (with, for a
        // turned picture, the pixels kept for it) takes no more memory than
        // a picture read whole here.
        const bool scaleHere = reducing
            && (!large
                || (!source.holdsWholePicture()
                    && pixelsOf(targetSizeFor(
                           orientation::turnedSize(source.storedSize(), source.orientation()), m_scaleFactor))
                        <= m_streamAbove));
        if (scaleHere) {
            const std::unique_ptr<RowSource> rows = std::move(decoded.rows);
            scaleWhileDecoding(*rows, path, decoded);
            return decoded;
        }
        if (large)
            return decoded;
        decoded.rows.reset();
    }
    decoded.outcome = PictureDecoder::decode(path, decoded.picture);
    if (decoded.outcome && reducing) {
        const std::unique_ptr<RowSource> rows = RowSource::fromPicture(std::move(decoded.picture));
        decoded.picture = QImage();
        scaleWhileDecoding(*rows, path, decoded);
    }
    return decoded;
}

void BatchRunner::scaleWhileDecoding(RowSource &rows, const QString &path, Decoded &decoded) const
{
    // Every row is read, so a file cut short below the last row the target
    // takes fails here as it does when decoded whole.
    rows.setCheckWholeFile(true);
    PictureRowWriter target;
    common::Outcome reason = common::Outcome::success();
    switch (ScaleByRows::run(
        rows, reopenFrom(path), m_scaleFactor, target, QString(), m_cancelRequested, reason)) {
    case ScaleByRows::End::Drawn:
        decoded.scaled = target.take();
        break;
    case ScaleByRows::End::Cancelled:
        decoded.cancelled = true;
        break;
    case ScaleByRows::End::Failed:
        decoded.outcome = reason;
        break;
    }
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
    if (decoded.cancelled) {
        // Stopped while scaling ahead: this file counts as the one in
        // progress when the cancel came.
        emit fileStarted(source, target);
        stop = m_abandoned ? RunEnd::Abandoned : RunEnd::Cancelled;
        return false;
    }
    if (!decoded.scaled.isNull()) {
        const QImage scaled = std::move(decoded.scaled);
        return convertInto(
            index,
            [this, &scaled, &target](RowWriter &writer, common::Outcome &reason) {
                return writeRows(writer, scaled, target, &m_cancelRequested, reason);
            },
            done, stop);
    }
    const bool fromFile = decoded.rows != nullptr;
    if (!fromFile && !(m_scaleFactor > 0.0f)) {
        // Not the user's doing: a failure like any other, or a script would
        // be told all went well.
        emit fileFailed(source, QStringLiteral("内存不足,无法缩放"));
        stop = RunEnd::Failed;
        return false;
    }
    // A decoded picture is read row by row like a file, and the target
    // written as it is made: no scaled copy is held.
    const std::unique_ptr<RowSource> rows = fromFile
        ? std::move(decoded.rows)
        : RowSource::fromPicture(std::move(decoded.picture)); // SourcePict
    const ScaleByRows::Reopen reopen = fromFile ? reopenFrom(source) : ScaleByRows::Reopen();
    return convertInto(
        index,
        [&](RowWriter &writer, common::Outcome &reason) {
            return ScaleByRows::run(*rows, reopen, m_scaleFactor, writer, target, m_cancelRequested, reason);
        },
        done, stop);
}

} // namespace resizer

namespace resizer {

bool BatchRunner::convertInto(qsizetype index, const Draw &draw, int &done, RunEnd &stop)
{
    const QString &source = m_batchFiles.at(index);
    const QString &target = m_targets.at(index);
    emit fileStarted(source, target);
    const std::unique_ptr<RowWriter> writer = RowWriter::create(m_output.format, m_output.quality);
    common::Outcome reason = common::Outcome::success();
    const auto started = Clock::now();
    const ScaleByRows::End end = draw(*writer, reason);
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
