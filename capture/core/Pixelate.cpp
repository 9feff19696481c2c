/*
 * Pixelates a rectangle in place. The area is split into a grid of blocks whose edges come from
 * blockSpan's integer division. Each block's pixels are summed per channel and then overwritten
 * with their rounded mean.
 */
#include "capture/core/Pixelate.h"

#include <algorithm>
#include <cstdint>

namespace capture {

namespace {
// Block i of n along a span of `length` starting at `start`: [from, to).
std::pair<int, int> blockSpan(int start, int length, int blocks, int i)
{
    // 64-bit products keep length * i from overflowing. For length 20 and 2 blocks the spans are
    // [0,10) and [10,20); for length 21 they are [0,10) and [10,21), so the remainder lands in the
    // later block.
    return {
        start + int(std::int64_t(length) * i / blocks), start + int(std::int64_t(length) * (i + 1) / blocks)};
}
} // namespace

void pixelate(QImage &picture, const QRect &wanted)
{
    const QRect area = wanted.intersected(picture.rect());
    if (area.isEmpty())
        return;
    // Only 32-bit RGB layouts can be read and written as QRgb words below. Other formats are
    // converted first, which also changes the caller's image format.
    if (picture.format() != QImage::Format_RGB32 && picture.format() != QImage::Format_ARGB32)
        picture.convertTo(QImage::Format_RGB32);
    const int across = std::max(1, area.width() / kPixelBlock);
    const int down = std::max(1, area.height() / kPixelBlock);
    for (int by = 0; by < down; ++by) {
        const auto [top, bottom] = blockSpan(area.top(), area.height(), down, by);
        for (int bx = 0; bx < across; ++bx) {
            const auto [left, right] = blockSpan(area.left(), area.width(), across, bx);
            std::uint64_t sum[4] = {0, 0, 0, 0};
            for (int y = top; y < bottom; ++y) {
                const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
                for (int x = left; x < right; ++x) {
                    sum[0] += qRed(line[x]);
                    sum[1] += qGreen(line[x]);
                    sum[2] += qBlue(line[x]);
                    sum[3] += qAlpha(line[x]);
                }
            }
            const std::uint64_t count = std::uint64_t(right - left) * std::uint64_t(bottom - top);
            // Adding half the count rounds to the nearest value: a block total of 1000 over 64
            // pixels gives (1000 + 32) / 64 = 16.
            auto mean = [count](std::uint64_t total) { return int((total + count / 2) / count); };
            const QRgb average = qRgba(mean(sum[0]), mean(sum[1]), mean(sum[2]), mean(sum[3]));
            for (int y = top; y < bottom; ++y) {
                auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
                std::fill(line + left, line + right, average);
            }
        }
    }
}

} // namespace capture
