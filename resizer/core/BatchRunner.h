#pragma once

#include "resizer/core/PictureDecoder.h"
#include "resizer/core/RowSource.h"
#include "resizer/core/RowWriter.h"
#include "resizer/core/ScaleByRows.h"

#include <QObject>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace resizer {

// What a run writes: the format (a bitmap unless asked otherwise), the JPEG
// quality, and the folder the targets go to (empty: beside each source).
struct OutputOptions {
    OutputFormat format = OutputFormat::Bmp;
    int quality = 90;
    QString folder;
};

// Converts a list of pictures one after another: decode, name the target,
// scale, write the bitmap beside the source. Pictures of more than
// kStreamAbove pixels are converted row by row (see ScaleByRows), so a
// picture of any size converts in bounded memory. Smaller ones are decoded
// a little ahead on other threads; when they are reduced, those threads
// also scale them, so only the (smaller) target waits in memory. Larger
// pictures reduced to at most kStreamAbove pixels are scaled ahead too,
// unless reading them holds the whole picture (progressive JPEG files). The window runs it on a worker
// thread and hears about each step through the signals (queued to the
// window's thread); the command line runs it directly.
//
// Two requests stop it, both safe from any thread. cancel() is the user's
// cancel button (cancelRequested): the scaling and the writing look at it
// after every row, the file in progress is not written and the run ends. abandon() is
// for a window that goes away mid-run: besides stopping the scaling it keeps
// a file that has already been scaled from being written.
class BatchRunner : public QObject {
    Q_OBJECT
public:
    enum class RunEnd { Completed, Cancelled, Failed, Abandoned };
    Q_ENUM(RunEnd)

    // Where the time of a run went, for the benchmark. Decoding (and for
    // reductions, scaling) runs ahead on other threads; `decode` is the time
    // spent waiting for it. What is left of scaling and the writing go
    // together row by row (`scale`); `write` is putting the finished file in
    // place.
    struct StageTimes {
        std::chrono::nanoseconds decode {};
        std::chrono::nanoseconds scale {};
        std::chrono::nanoseconds write {};
    };

    static constexpr qint64 kStreamAbove = 16LL * 1000 * 1000;

    BatchRunner(
        QStringList batchFiles, float scaleFactor, OutputOptions output = {}, QObject *parent = nullptr);

    // By default the first failure ends the run; the command line goes on
    // with the remaining files instead.
    void setContinueAfterFailure(bool on) { m_continueAfterFailure = on; }

    // Pictures of more pixels than this are converted row by row
    // (kStreamAbove unless set).
    void setStreamAbove(qint64 pixels) { m_streamAbove = pixels; }

    void cancel() { m_cancelRequested = true; }
    bool cancelRequested() const { return m_cancelRequested; }
    void abandon();

    // Runs the whole batch in the calling thread; emits finished() at the end.
    void run();

    const StageTimes &stageTimes() const { return m_times; }

signals:
    void fileStarted(const QString &source, const QString &target);
    void fileCounted(int done);
    void pairConverted(const QString &source, const QString &target);
    void fileFailed(const QString &path, const QString &reason);
    // Something that is not a file (a pipe, a device, a folder) was listed:
    // it is never opened, since reading it could wait for ever, and the run
    // goes on without it.
    void fileSkipped(const QString &path, const QString &reason);
    void finished(resizer::BatchRunner::RunEnd end);
    // Two different sources of the run would have written the same target:
    // this one is written under `target`, its name numbered (" (2)").
    void targetRenamed(const QString &source, const QString &target);

private:
    // A decoded picture, or why there is none.
    struct Decoded {
        QImage picture;
        // Set instead of `picture` for a picture converted row by row.
        std::unique_ptr<RowSource> rows;
        // Set instead of `picture` for a reduction already made on the
        // decoding thread: the target itself, upright.
        QImage scaled;
        common::Outcome outcome = common::Outcome::success();
        bool notAFile = false;
        bool cancelled = false;
    };
    // Runs on the decoding threads; reads nothing that changes during a run.
    Decoded decode(const QString &path) const;
    void scaleWhileDecoding(RowSource &rows, const QString &path, Decoded &decoded) const;

    // Makes the target into the writer; for cancelling see ScaleByRows.
    using Draw = std::function<ScaleByRows::End(RowWriter &writer, common::Outcome &reason)>;

    void planTargets();
    bool convertOne(qsizetype index, Decoded decoded, int &done, RunEnd &stop);
    bool convertInto(qsizetype index, const Draw &draw, int &done, RunEnd &stop);

    QStringList m_batchFiles;
    float m_scaleFactor;
    OutputOptions m_output;
    QStringList m_targets; // for every entry of m_batchFiles
    std::atomic<bool> m_cancelRequested {false};
    std::atomic<bool> m_abandoned {false};
    bool m_continueAfterFailure = false;
    qint64 m_streamAbove = kStreamAbove;
    StageTimes m_times;
};

} // namespace resizer
