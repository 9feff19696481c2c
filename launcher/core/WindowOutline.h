#pragma once

#include <QImage>
#include <QRegion>
#include <QSize>

namespace launcher {

// MakeWindowShape: the window's outline from its painted surface. Every
// pixel whose 24-bit colour differs from the transparent colour belongs to
// the outline, except column 0 and row 0, which the delivered skins leave as
// a frame outside the panel; a column whose run reaches the last row extends
// one row below the window (no visible effect, but the region says so).
// Pixels that lie beyond the surface but inside windowSize count as not
// transparent, as reading them yields no colour at all.
//
// The surface is read one scan line at a time; rows with the same runs are
// merged into one band, so the region comes out in its final banded form
// instead of one union per run.
QRegion makeWindowShape(const QImage &surface, QRgb transparent, QSize windowSize);

} // namespace launcher
