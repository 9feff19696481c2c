/*
 * Reduces a picture to at most 256 colours, returning a palette and one palette index per pixel.
 * The picture is first converted to 32-bit RGB. If it holds no more than 256 distinct colours,
 * they are kept exactly, in the order they are first met. Otherwise medianCut builds a histogram
 * of 5-bit-per-channel bins and keeps splitting boxes of bins, taking the one with the highest
 * priority each time; the palette is the mean colour of each box. Each pixel then gets the
 * weighted-nearest palette entry, looked up through a cache.
 */
#include "capture/core/ColorQuantizer.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <limits>

namespace capture {

namespace {

// The palette limit, which is also what a one-byte index can address.
const int kMaxColors = 256;
const int kBinBits = 5;
// Five bits per channel give 32768 bins.
const int kBins = 1 << (3 * kBinBits);

// Holds the pixel count and channel sums, so that a box's mean colour can be formed later.
struct Bin {
    quint64 count = 0;
    quint64 r = 0, g = 0, b = 0;
};

// Packs the top five bits of each channel with red highest: (200,100,50) gives 25<<10 | 12<<5 | 6
// = 25990.
int binOf(QRgb c)
{
    const int s = 8 - kBinBits;
    return ((qRed(c) >> s) << (2 * kBinBits)) | ((qGreen(c) >> s) << kBinBits) | (qBlue(c) >> s);
}

// Unpacks one coordinate from binOf's packing (0 red, 1 green, 2 blue). Channel 1 of 25990 is
// (25990>>5)&31 = 12.
int channelOf(int bin, int channel)
{
    const int mask = (1 << kBinBits) - 1;
    return (bin >> ((2 - channel) * kBinBits)) & mask;
}

struct Box {
    std::vector<int> bins;
    quint64 count = 0;
    int longestChannel = 0;
    int longestRange = 0;

    // Recounts the box's pixels and finds its longest axis in bin units (0 to 31). The strict >
    // keeps the earlier channel on a tie, so red wins over green and blue. With no bins,
    // longestRange stays -1.
    void measure(const std::vector<Bin> &hist)
    {
        std::array<int, 3> lo {255, 255, 255}, hi {0, 0, 0};
        count = 0;
        for (int bin : bins) {
            count += hist[size_t(bin)].count;
            for (int c = 0; c < 3; ++c) {
                lo[size_t(c)] = std::min(lo[size_t(c)], channelOf(bin, c));
                hi[size_t(c)] = std::max(hi[size_t(c)], channelOf(bin, c));
            }
        }
        longestRange = -1;
        for (int c = 0; c < 3; ++c) {
            if (hi[size_t(c)] - lo[size_t(c)] > longestRange) {
                longestRange = hi[size_t(c)] - lo[size_t(c)];
                longestChannel = c;
            }
        }
    }
    // Big, crowded boxes are split first so that the palette follows where
    // the pixels are, not only where the colours are.
    double priority() const { return bins.size() < 2 ? -1.0 : double(count) * double(longestRange + 1); }
};

QVector<QRgb> medianCut(const QImage &picture)
{
    std::vector<Bin> hist(kBins);
    for (int y = 0; y < picture.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            Bin &bin = hist[size_t(binOf(row[x]))];
            ++bin.count;
            bin.r += quint64(qRed(row[x]));
            bin.g += quint64(qGreen(row[x]));
            bin.b += quint64(qBlue(row[x]));
        }
    }
    // Starts with a single box holding every occupied bin.
    std::vector<Box> boxes(1);
    for (int i = 0; i < kBins; ++i) {
        if (hist[size_t(i)].count)
            boxes[0].bins.push_back(i);
    }
    boxes[0].measure(hist);
    while (boxes.size() < size_t(kMaxColors)) {
        auto it = std::max_element(boxes.begin(), boxes.end(),
            [](const Box &a, const Box &b) { return a.priority() < b.priority(); });
        // Stops early once every box has fewer than two bins, since none of them can be split.
        if (it->priority() < 0)
            break;
        Box &box = *it;
        const int channel = box.longestChannel;
        // Sorts along the longest axis, then cuts where the running count first reaches half. The
        // cut lies between 1 and size-1, so both halves keep at least one bin. For counts 5,1,1,1
        // (half 4), the cut falls after the first bin.
        std::sort(box.bins.begin(), box.bins.end(),
            [channel](int a, int b) { return channelOf(a, channel) < channelOf(b, channel); });
        quint64 half = box.count / 2, seen = 0;
        size_t cut = 1;
        for (size_t i = 0; i + 1 < box.bins.size(); ++i) {
            seen += hist[size_t(box.bins[i])].count;
            cut = i + 1;
            if (seen >= half)
                break;
        }
        Box upper;
        upper.bins.assign(box.bins.begin() + qsizetype(cut), box.bins.end());
        box.bins.resize(cut);
        box.measure(hist);
        upper.measure(hist);
        boxes.push_back(std::move(upper));
    }
    // Each box becomes its rounded mean, (sum + n/2) / n. Boxes with no pixels add nothing, so an
    // empty picture gives an empty palette.
    QVector<QRgb> palette;
    for (const Box &box : boxes) {
        quint64 n = 0, r = 0, g = 0, b = 0;
        for (int bin : box.bins) {
            const Bin &h = hist[size_t(bin)];
            n += h.count;
            r += h.r;
            g += h.g;
            b += h.b;
        }
        if (n)
            palette.push_back(qRgb(int((r + n / 2) / n), int((g + n / 2) / n), int((b + n / 2) / n)));
    }
    return palette;
}

// On equal distances the lower index wins. An empty palette returns 0.
int nearest(const QVector<QRgb> &palette, int r, int g, int b)
{
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < palette.size(); ++i) {
        const int dr = qRed(palette[i]) - r, dg = qGreen(palette[i]) - g, db = qBlue(palette[i]) - b;
        // Weighted towards green, the way the eye weighs differences.
        const int d = 2 * dr * dr + 4 * dg * dg + 3 * db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

} // namespace

IndexedPicture quantize(const QImage &source)
{
    // RGB32 makes every scanline an array of QRgb, which the raw row reads below rely on.
    const QImage picture = source.convertToFormat(QImage::Format_RGB32);
    IndexedPicture out;
    out.indices.resize(size_t(picture.width()) * size_t(picture.height()));

    // Screens often hold few colours: keep them exactly when they fit.
    QHash<QRgb, int> exact;
    bool fits = true;
    for (int y = 0; y < picture.height() && fits; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            // The alpha byte is forced to 0xff so that hash keys and palette entries agree.
            const QRgb c = row[x] | 0xff000000u;
            if (exact.contains(c))
                continue;
            // A 257th distinct colour abandons the exact path; fits also ends the outer loop.
            if (exact.size() == kMaxColors) {
                fits = false;
                break;
            }
            // The index is the insertion order, which matches the colour's position in the
            // palette.
            exact.insert(c, int(exact.size()));
            out.palette.push_back(c);
        }
    }
    if (fits) {
        size_t i = 0;
        for (int y = 0; y < picture.height(); ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
            for (int x = 0; x < picture.width(); ++x)
                out.indices[i++] = quint8(exact.value(row[x] | 0xff000000u));
        }
        return out;
    }

    out.palette = medianCut(picture);
    // Nearest colours are looked up per 6-bit cell; a screen repeats the same
    // colours so the cache fills quickly.
    std::vector<qint16> cache(size_t(1) << 18, -1);
    size_t i = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            // Every pixel in a cell gets the entry nearest the cell's centre: red 201 becomes cell
            // 50, which is looked up as (50<<2)+2 = 202.
            const int r = qRed(row[x]) >> 2, g = qGreen(row[x]) >> 2, b = qBlue(row[x]) >> 2;
            qint16 &slot = cache[size_t((r << 12) | (g << 6) | b)];
            if (slot < 0)
                slot = qint16(nearest(out.palette, (r << 2) + 2, (g << 2) + 2, (b << 2) + 2));
            out.indices[i++] = quint8(slot);
        }
    }
    return out;
}

} // namespace capture
