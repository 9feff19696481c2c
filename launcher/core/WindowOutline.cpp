/*
 * Turns a painted image into a window region. Each row from 1 down is cut into runs of columns
 * whose colour differs from the transparent one. Neighbouring rows with identical runs are merged
 * into one band, and each band becomes one rectangle per run. makeWindowShape drives the scan,
 * runsOfRow yields one row's runs and appendBand adds a band's rectangles.
 */
#include "launcher/core/WindowOutline.h"

#include <QList>
#include <QRect>

namespace launcher {

namespace {

// The runs [start, end) of one row, as x positions.
using Runs = QList<QPair<int, int>>;

// Rows at or below the surface's height, and columns past its width, count as opaque. Example with
// width 5 and row colours T X T X X: x=1 opens a run, x=2 closes {1,2}, x=3 opens another, and the
// end of the row closes {3,5}.
Runs runsOfRow(const QImage &surface, int y, QRgb transparent, int width)
{
    Runs runs;
    const bool inside = y < surface.height();
    const auto *line = inside ? reinterpret_cast<const QRgb *>(surface.constScanLine(y)) : nullptr;
    const int surfaceWidth = surface.width();
    int start = -1;
    // Column 0 is never examined.
    for (int x = 1; x < width; ++x) {
        // Only the low 24 bits are compared, so alpha never decides.
        const bool opaque = !inside || x >= surfaceWidth || (line[x] & 0xFFFFFF) != (transparent & 0xFFFFFF);
        if (opaque && start < 0)
            start = x;
        else if (!opaque && start >= 0) {
            runs.append({start, x});
            start = -1;
        }
    }
    if (start >= 0)
        runs.append({start, width});
    return runs;
}

void appendBand(QList<QRect> &rects, const Runs &runs, int top, int height)
{
    for (const auto &run : runs)
        rects.append(QRect(run.first, top, run.second - run.first, height));
}

} // namespace

QRegion makeWindowShape(const QImage &surface, QRgb transparent, QSize windowSize)
{
    const int width = windowSize.width();
    const int height = windowSize.height();
    if (width <= 1 || height <= 1)
        return {};
    // runsOfRow reads each pixel as one QRgb word, so any other format is converted to RGB32
    // first.
    const QImage image = surface.format() == QImage::Format_RGB32 || surface.format() == QImage::Format_ARGB32
        ? surface
        : surface.convertToFormat(QImage::Format_RGB32);

    QList<QRect> rects;
    Runs bandRuns;
    int bandTop = 1;
    // Row 0 is never examined; the last row's runs reach one row further.
    for (int y = 1; y < height; ++y) {
        Runs runs = runsOfRow(image, y, transparent, width);
        // The first band starts with no runs, so the first change appends nothing.
        if (runs != bandRuns) {
            appendBand(rects, bandRuns, bandTop, y - bandTop);
            bandRuns = std::move(runs);
            bandTop = y;
        }
    }
    // Example: height 10 with the last band starting at row 4 gives a height of 7, covering rows 4
    // to 10.
    appendBand(rects, bandRuns, bandTop, height + 1 - bandTop);

    QRegion outline;
    if (!rects.isEmpty())
        outline.setRects(rects.constData(), int(rects.size()));
    return outline;
}

} // namespace launcher
