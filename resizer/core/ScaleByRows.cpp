#include "resizer/core/ScaleByRows.h"

#include "resizer/core/Orientation.h"
#include "resizer/core/RowSource.h"
#include "resizer/core/RowWriter.h"
#include "resizer/core/ScalePicture.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <vector>

namespace resizer {

namespace {

using End = ScaleByRows::End;

// For every target position along one axis of the upright picture, the
// upright source position.
std::vector<int> indexMap(int targetLength, int sourceLength, float scaleFactor)
{
    std::vector<int> map(static_cast<size_t>(targetLength));
    for (int i = 0; i < targetLength; ++i)
        map[size_t(i)] = sourceIndexFor(i, scaleFactor, sourceLength);
    return map;
}

// Orientations 2 to 8 as the Exif standard numbers them: whether the upright
// x runs along the stored rows or the stored columns, and which run
// backwards.
struct Turn {
    bool transposed; // upright x is a stored row, upright y a stored column
    bool storedXBackwards;
    bool storedYBackwards;
};

Turn turnFor(int orientation)
{
    switch (orientation) {
    case 2:
        return {false, true, false};
    case 3:
        return {false, true, true};
    case 4:
        return {false, false, true};
    case 5:
        return {true, false, false};
    case 6:
        return {true, false, true};
    case 7:
        return {true, true, true};
    case 8:
        return {true, true, false};
    default:
        return {false, false, false};
    }
}

void copyPixels(const uchar *row, const std::vector<int> &columns, uchar *out)
{
    for (const int x : columns) {
        const uchar *p = row + 3 * size_t(x);
        out[0] = p[0];
        out[1] = p[1];
        out[2] = p[2];
        out += 3;
    }
}

class Scaler {
public:
    Scaler(RowSource &source, const ScaleByRows::Reopen &reopen, size_t keptBudget, RowWriter &writer,
        const std::atomic<bool> &cancel, common::Outcome &reason)
        : m_current(&source)
        , m_reopen(reopen)
        , m_keptBudget(keptBudget)
        , m_writer(writer)
        , m_cancel(cancel)
        , m_reason(reason)
    {
    }

    End run(float scaleFactor, const QString &targetPath)
    {
        const QSize stored = m_current->storedSize();
        const Turn turn = turnFor(m_current->orientation());
        const QSize upright = orientation::turnedSize(stored, m_current->orientation());
        // A side that no file format's field holds (a bitmap's sides are
        // 32-bit) is refused before any arithmetic on it.
        if (!(scaleFactor > 0.0f))
            return fail(common::Outcome::failure(QStringLiteral("缩放比例无效")));
        const double longest = double(std::max(upright.width(), upright.height())) * double(scaleFactor);
        if (longest >= double(std::numeric_limits<qint32>::max()))
            return fail(common::Outcome::failure(QStringLiteral("目标图片太大(%1 X %2 像素的 %3%)")
                                                     .arg(upright.width())
                                                     .arg(upright.height())
                                                     .arg(double(scaleFactor) * 100)));
        const QSize target = targetSizeFor(upright, scaleFactor);
        // Where each target column and row comes from, in stored
        // coordinates: a stored column for x and a stored row for y, or the
        // other way round for turned pictures.
        std::vector<int> alongX = indexMap(target.width(), upright.width(), scaleFactor);
        std::vector<int> alongY = indexMap(target.height(), upright.height(), scaleFactor);
        auto toStored = [](std::vector<int> &map, bool backwards, int length) {
            if (backwards) {
                for (int &v : map)
                    v = length - 1 - v;
            }
        };
        if (!turn.transposed) {
            toStored(alongX, turn.storedXBackwards, stored.width());
            toStored(alongY, turn.storedYBackwards, stored.height());
        } else {
            toStored(alongX, turn.storedYBackwards, stored.height());
            toStored(alongY, turn.storedXBackwards, stored.width());
        }

        if (const common::Outcome begun = m_writer.begin(targetPath, target); !begun)
            return fail(begun);
        try {
            if (!turn.transposed && !turn.storedYBackwards)
                return streamRows(alongX, alongY, target);
            return throughKeptPixels(turn, alongX, alongY, target);
        } catch (const std::bad_alloc &) {
            return fail(common::Outcome::failure(QStringLiteral("内存不足,无法缩放")));
        }
    }

private:
    End fail(const common::Outcome &reason)
    {
        m_reason = reason;
        return End::Failed;
    }

    // Target rows follow the stored rows downwards: each stored row that a
    // target row takes is read, sampled and written at once.
    End streamRows(const std::vector<int> &columns, const std::vector<int> &rows, QSize target)
    {
        std::vector<uchar> in(size_t(m_current->storedSize().width()) * 3);
        std::vector<uchar> out(size_t(target.width()) * 3);
        int next = 0; // the next stored row
        for (size_t j = 0; j < rows.size(); ++j) {
            const int wanted = rows[j];
            if (wanted >= next) {
                for (; next < wanted; ++next) {
                    if (const common::Outcome skipped = m_current->skipRow(); !skipped)
                        return fail(skipped);
                }
                if (const common::Outcome read = m_current->readRow(in.data()); !read)
                    return fail(read);
                ++next;
                copyPixels(in.data(), columns, out.data());
            }
            if (const common::Outcome written = m_writer.writeRow(out.data()); !written)
                return fail(written);
            if (m_cancel.load(std::memory_order_relaxed))
                return End::Cancelled;
        }
        return finishSource();
    }

    // Target rows come from the stored rows in another order (upside down)
    // or from stored columns (turned): the stored pixels the target takes
    // are kept, at most one per distinct stored row and column, and target
    // rows are made from them once read. When they would take more than the
    // budget, the target is made in bands of rows, the file being read
    // again for each band and only that band's pixels kept.
    End throughKeptPixels(
        Turn turn, const std::vector<int> &alongX, const std::vector<int> &alongY, QSize target)
    {
        const std::vector<int> &storedColumnsOf = turn.transposed ? alongY : alongX;
        const std::vector<int> &storedRowsOf = turn.transposed ? alongX : alongY;
        auto distinct = [](std::vector<int> values) {
            std::sort(values.begin(), values.end());
            values.erase(std::unique(values.begin(), values.end()), values.end());
            return values;
        };
        const std::vector<int> keptColumns = distinct(storedColumnsOf);
        const std::vector<int> keptRows = distinct(storedRowsOf);
        auto placesIn = [](const std::vector<int> &map, const std::vector<int> &kept) {
            std::vector<size_t> place(map.size(), 0);
            for (size_t i = 0; i < map.size(); ++i)
                place[i] = size_t(std::lower_bound(kept.begin(), kept.end(), map[i]) - kept.begin());
            return place;
        };
        const std::vector<size_t> xPlaces = placesIn(alongX, turn.transposed ? keptRows : keptColumns);
        const std::vector<size_t> yPlaces = placesIn(alongY, turn.transposed ? keptColumns : keptRows);

        // A target row takes one kept row (upside down) or one kept column
        // (turned); a band of target rows takes a run of them, and all of
        // the other kind.
        const size_t across = (turn.transposed ? keptRows.size() : keptColumns.size()) * 3;
        const size_t perBand = std::max<size_t>(1, m_keptBudget / std::max<size_t>(1, across));
        bool firstPass = true;
        for (int bandStart = 0; bandStart < target.height();) {
            size_t low = yPlaces[size_t(bandStart)], high = low;
            int bandEnd = bandStart + 1;
            for (; bandEnd < target.height(); ++bandEnd) {
                const size_t place = yPlaces[size_t(bandEnd)];
                const size_t newLow = std::min(low, place), newHigh = std::max(high, place);
                if (m_reopen && newHigh - newLow + 1 > perBand)
                    break;
                low = newLow;
                high = newHigh;
            }
            if (!firstPass) {
                if (const common::Outcome reopened = m_reopen(m_reopened); !reopened || !m_reopened)
                    return fail(
                        reopened ? common::Outcome::failure(QStringLiteral("无法再次读取图片")) : reopened);
                m_current = m_reopened.get();
            }
            firstPass = false;

            // The kept rows and columns of this band.
            const size_t firstRow = turn.transposed ? 0 : low;
            const size_t rowCount = turn.transposed ? keptRows.size() : high - low + 1;
            const size_t firstColumn = turn.transposed ? low : 0;
            const std::vector<int> columns(keptColumns.begin() + qsizetype(firstColumn),
                turn.transposed ? keptColumns.begin() + qsizetype(high + 1) : keptColumns.end());
            const size_t keptWidth = columns.size();
            std::vector<uchar> kept(rowCount * keptWidth * 3);
            if (const End end = readKept(keptRows, firstRow, rowCount, columns, kept); end != End::Drawn)
                return end;

            std::vector<uchar> out(size_t(target.width()) * 3);
            for (int j = bandStart; j < bandEnd; ++j) {
                uchar *q = out.data();
                for (int i = 0; i < target.width(); ++i, q += 3) {
                    const size_t row = (turn.transposed ? xPlaces[size_t(i)] : yPlaces[size_t(j)]) - firstRow;
                    const size_t column
                        = (turn.transposed ? yPlaces[size_t(j)] : xPlaces[size_t(i)]) - firstColumn;
                    const uchar *p = kept.data() + (row * keptWidth + column) * 3;
                    q[0] = p[0];
                    q[1] = p[1];
                    q[2] = p[2];
                }
                if (const common::Outcome written = m_writer.writeRow(out.data()); !written)
                    return fail(written);
                if (m_cancel.load(std::memory_order_relaxed))
                    return End::Cancelled;
            }
            bandStart = bandEnd;
        }
        return End::Drawn;
    }

    // Reads the stored rows keptRows[first .. first + count) and keeps their
    // pixels in `columns`.
    End readKept(const std::vector<int> &keptRows, size_t first, size_t count,
        const std::vector<int> &columns, std::vector<uchar> &kept)
    {
        std::vector<uchar> in(size_t(m_current->storedSize().width()) * 3);
        int next = 0;
        for (size_t k = 0; k < count; ++k) {
            for (; next < keptRows[first + k]; ++next) {
                if (const common::Outcome skipped = m_current->skipRow(); !skipped)
                    return fail(skipped);
            }
            if (const common::Outcome read = m_current->readRow(in.data()); !read)
                return fail(read);
            ++next;
            copyPixels(in.data(), columns, kept.data() + k * columns.size() * 3);
            if (m_cancel.load(std::memory_order_relaxed))
                return End::Cancelled;
        }
        return finishSource();
    }

    End finishSource()
    {
        if (const common::Outcome finished = m_current->finish(); !finished)
            return fail(finished);
        return End::Drawn;
    }

    RowSource *m_current;
    const ScaleByRows::Reopen &m_reopen;
    std::unique_ptr<RowSource> m_reopened;
    size_t m_keptBudget;
    RowWriter &m_writer;
    const std::atomic<bool> &m_cancel;
    common::Outcome &m_reason;
};

} // namespace

ScaleByRows::End ScaleByRows::run(RowSource &source, const Reopen &reopen, float scaleFactor,
    RowWriter &writer, const QString &targetPath, const std::atomic<bool> &cancelRequested,
    common::Outcome &reason, size_t keptBudget)
{
    return Scaler(source, reopen, keptBudget, writer, cancelRequested, reason).run(scaleFactor, targetPath);
}

} // namespace resizer
