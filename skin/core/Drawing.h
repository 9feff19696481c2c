#pragma once

#include <QImage>
#include <QMargins>
#include <QRect>
#include <QString>
#include <optional>

class QPainter;

namespace skin {

// An off-screen picture for the painters to compose on, in the one pixel format
// they all use. Null for an empty size or when the memory cannot be had; the
// first contents are undefined.
QImage makeSurface(int width, int height);

// The skin's pixel art shown on a screen with `ratio` device pixels per pixel:
// each pixel repeated (no smoothing), the result marked with the ratio so it
// is drawn at its original size. Text drawn on it afterwards is sharp.
QImage toDevicePixels(const QImage &image, qreal ratio);
// A glyph (check box, option circle, combo box) for a screen with `ratio`
// device pixels per pixel: at whole-number ratios each pixel becomes a crisp
// block, as toDevicePixels does; at fractional ones, where blocks would come
// out uneven, it is scaled smoothly. Transparency is kept.
QImage glyphForScreen(const QImage &glyph, qreal ratio);

// A picture made ready for the screen by glyphForScreen, kept while its source
// and the ratio stay the same, so each paint does not scale it again.
class ScreenImage {
public:
    const QImage &of(const QImage &source, qreal ratio);

private:
    QImage m_image;
    qint64 m_sourceKey = 0;
    qreal m_ratio = 0;
};

// A rectangle in pixels as device pixels at that ratio.
QRect devicePixels(const QRect &rect, qreal ratio);

// Copies a source rectangle onto a destination rectangle, repeating or
// dropping rows and columns (no smoothing). Non-positive sizes draw nothing;
// parts outside either image are skipped.
void stretchCopy(QImage &dest, int x, int y, int w, int h, const QImage &src, int sx, int sy, int sw, int sh);

// Draws the source rectangle into the target rectangle keeping the fixed
// margins (left, top, right, bottom) unstretched: corners 1:1, edges
// stretched along their length, the middle both ways. With a key, pixels of
// that colour leave the destination unchanged. False when nothing was drawn
// (an empty rectangle). Margins wider than either rectangle are shrunk in
// proportion, so corners never overlap and no negative size is drawn.
bool drawNineSlice(QImage &dest, const QRect &target, const QImage &src, const QRect &source, QMargins fixed,
    std::optional<QRgb> key = std::nullopt);

// Copies a w x h block, leaving the destination alone exactly where the source
// pixel is the key colour (any other colour, however close, is copied).
void blitTransparent(QImage &dest, int x, int y, int w, int h, const QImage &src, int sx, int sy, QRgb key);

// Fills (x, y) to (x + w, y + h), right and bottom exclusive.
void fillBox(QImage &image, int x, int y, int w, int h, QRgb colour);

// A 1-pixel frame just inside that rectangle.
void frameBox(QImage &image, int x, int y, int w, int h, QRgb colour);

// The same frame drawn with a painter (on a widget or an image).
void frameBox(QPainter &painter, const QRect &rect, const QColor &colour);

// The dotted focus rectangle: every other pixel of the rectangle's outline is
// inverted, so drawing it twice removes it.
void drawFocusBox(QImage &image, int x, int y, int w, int h);

// A caption centred in the rectangle on one line, cut with an ellipsis when it
// does not fit; "&" underlines the next character ("&&" is a plain "&"). Uses
// the painter's font and pen.
void drawLabel(QPainter &painter, const QString &text, int x, int y, int w, int h);

} // namespace skin
