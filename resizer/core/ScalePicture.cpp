#include "resizer/core/ScalePicture.h"

#include "common/Units.h"

#include "resizer/core/PictureMemory.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace resizer {

QSize targetSizeFor(QSize sourcePixels, float scaleFactor)
{
    // The work pictures measure in points, so the product is taken in points
    // and single precision before the surface snaps to whole pixels.
    const float widthPoints
        = static_cast<float>(common::pointsFromPixels(sourcePixels.width())) * scaleFactor;
    const float heightPoints
        = static_cast<float>(common::pointsFromPixels(sourcePixels.height())) * scaleFactor;
    return QSize(std::max(1, common::pixelsFromPoints(widthPoints)),
        std::max(1, common::pixelsFromPoints(heightPoints)));
}

int sourceIndexFor(int index, float scaleFactor, int sourceLength)
{
    const float points
        = static_cast<float>(common::pointsFromPixels(index) / static_cast<double>(scaleFactor));
    return std::clamp(common::pixelsFromPoints(points), 0, std::max(0, sourceLength - 1));
}

namespace {

// For every target position along one axis, the source position.
std::vector<int> indexMap(int targetLength, int sourceLength, float scaleFactor)
{
    std::vector<int> map(static_cast<size_t>(targetLength));
    for (int i = 0; i < targetLength; ++i)
        map[static_cast<size_t>(i)] = sourceIndexFor(i, scaleFactor, sourceLength);
    return map;
}

} // namespace

bool scalePicture(const QImage &source, float scaleFactor, QImage &target,
    const std::atomic<bool> &cancelRequested, const std::function<void()> &afterColumn)
{
    if (source.isNull() || !(scaleFactor > 0.0f))
        return false;
    const QImage src
        = source.format() == QImage::Format_BGR888 ? source : source.convertToFormat(QImage::Format_BGR888);
    const QSize size = targetSizeFor(src.size(), scaleFactor);
    target = newPicture(size, QImage::Format_BGR888);
    if (target.isNull())
        return false;
    // The whole buffer, row padding included, so the bitmap writer never
    // copies stray memory into a file.
    std::memset(target.bits(), 0xFF, static_cast<size_t>(target.sizeInBytes()));

    const std::vector<int> columns = indexMap(size.width(), src.width(), scaleFactor);
    const std::vector<int> rows = indexMap(size.height(), src.height(), scaleFactor);

    // Row pointers, so the column loop reads and writes the scan lines
    // directly.
    std::vector<const uchar *> from;
    std::vector<uchar *> to;
    from.reserve(rows.size());
    to.reserve(rows.size());
    for (int j = 0; j < size.height(); ++j) {
        from.push_back(src.constScanLine(rows[static_cast<size_t>(j)]));
        to.push_back(target.scanLine(j));
    }

    const size_t rowCount = from.size();
    for (int i = 0; i < size.width(); ++i) {
        const size_t s = 3 * static_cast<size_t>(columns[static_cast<size_t>(i)]);
        const size_t d = 3 * static_cast<size_t>(i);
        for (size_t k = 0; k < rowCount; ++k) {
            const uchar *p = from[k] + s;
            uchar *q = to[k] + d;
            q[0] = p[0];
            q[1] = p[1];
            q[2] = p[2];
        }
        if (afterColumn)
            afterColumn();
        if (cancelRequested.load(std::memory_order_relaxed))
            return false;
    }
    return true;
}

} // namespace resizer
