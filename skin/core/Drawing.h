#pragma once

#include <QImage>
#include <QString>
#include <optional>

class QPainter;

namespace skin {

// An off-screen picture for the painters to compose on, in the one pixel format
// they all use. Null for an empty size or when the memory cannot be had; the
// first contents are undefined.
QImage MakeSurface(int width, int height);

// The skin's pixel art shown on a screen with `ratio` device pixels per pixel:
// each pixel repeated (no smoothing), the result marked with the ratio so it
// is drawn at its original size. Text drawn on it afterwards is sharp.
QImage ToDevicePixels(const QImage &image, qreal ratio);
// A rectangle in pixels as device pixels at that ratio.
QRect DevicePixels(const QRect &rect, qreal ratio);

// Copies a source rectangle onto a destination rectangle, repeating or
// dropping rows and columns (no smoothing). Non-positive sizes draw nothing;
// parts outside either image are skipped.
void StretchCopy(QImage &dest, int x, int y, int w, int h, const QImage &src, int sx, int sy, int sw, int sh);

// Draws the source rectangle (sx, sy, w, h) into the W x H rectangle at (x, y)
// keeping margins of L, T, R and B pixels unstretched; with a key, pixels of
// that colour leave the destination unchanged. Returns 0 when nothing was
// drawn. Margins wider than either rectangle are shrunk in proportion, so
// corners never overlap and no negative size is drawn.
int DrawNineSlice(QImage &dest, int x, int y, int W, int H, const QImage &src, int sx, int sy, int w, int h,
    int L, int T, int R, int B, std::optional<QRgb> key = std::nullopt);

// Copies a w x h block, leaving the destination alone exactly where the source
// pixel is the key colour (any other colour, however close, is copied).
void BlitTransparent(QImage &dest, int x, int y, int w, int h, const QImage &src, int sx, int sy, QRgb key);

// Fills (x, y) to (x + w, y + h), right and bottom exclusive.
void FillBox(QImage &image, int x, int y, int w, int h, QRgb colour);

// A 1-pixel frame just inside that rectangle.
void FrameBox(QImage &image, int x, int y, int w, int h, QRgb colour);

// The same frame drawn with a painter (on a widget or an image).
void FrameBox(QPainter &painter, const QRect &rect, const QColor &colour);

// The dotted focus rectangle: every other pixel of the rectangle's outline is
// inverted, so drawing it twice removes it.
void DrawFocusBox(QImage &image, int x, int y, int w, int h);

// A caption centred in the rectangle on one line, cut with an ellipsis when it
// does not fit; "&" underlines the next character ("&&" is a plain "&"). Uses
// the painter's font and pen.
void DrawLabel(QPainter &painter, const QString &text, int x, int y, int w, int h);

} // namespace skin
