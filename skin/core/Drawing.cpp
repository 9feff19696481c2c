/*
 * Pixel-level helpers shared by the skin painters: RGB32 surfaces, scaling to device pixels,
 * nearest-neighbour copies, nine-slice stretching, colour-keyed blits, frames, focus outlines and
 * captions. The image writers use the Source composition mode, so pixels land exactly as given
 * instead of being blended. drawNineSlice builds its pieces on a temporary surface with
 * stretchCopy, then places that surface with blitTransparent or stretchCopy.
 */
#include "skin/core/Drawing.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace skin {
namespace {

bool inside(const QImage &image, int px, int py)
{
    return px >= 0 && py >= 0 && px < image.width() && py < image.height();
}

// Shrinks two opposite margins in proportion when together they exceed the
// length they divide.
void fitMargins(int length, int &first, int &second)
{
    // Example: length 10 with margins 8 and 6 sums to 14, so first becomes 8 * 10 / 14 = 5 and
    // second takes the remaining 5; giving second the remainder keeps the total equal to length
    // despite integer truncation.
    const int sum = first + second;
    if (sum <= length)
        return;
    first = sum > 0 ? first * length / sum : 0;
    second = length - first;
}

// The colour written as it is, as a pixel set one by one would be: an
// image without alpha takes the colour's red, green and blue only.
void fillBox(QPainter &painter, const QImage &image, const QRect &box, QRgb colour)
{
    // Source stores the colour instead of blending it; forcing alpha to 0xFF on images without
    // alpha matches what setPixel would store.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(
        box, image.hasAlphaChannel() ? QColor::fromRgba(colour) : QColor::fromRgb(colour | 0xFF000000));
}

} // namespace

QImage makeSurface(int width, int height)
{
    if (width <= 0 || height <= 0)
        return {};
    return QImage(width, height, QImage::Format_RGB32);
}

QImage toDevicePixels(const QImage &image, qreal ratio)
{
    if (ratio == 1.0 || image.isNull())
        return image;
    // Example: a 10 x 8 image at ratio 2 becomes 20 x 16, each pixel a 2 x 2 block.
    const QRect device = devicePixels(image.rect(), ratio);
    if (device.isEmpty())
        return {};
    // The source's own format, so a glyph's transparent corners stay so.
    QImage scaled(device.size(), image.format());
    stretchCopy(scaled, 0, 0, scaled.width(), scaled.height(), image, 0, 0, image.width(), image.height());
    scaled.setDevicePixelRatio(ratio);
    return scaled;
}

const QImage &ScreenImage::of(const QImage &source, qreal ratio)
{
    // A changed cacheKey (another or modified source) or a changed ratio triggers a rescale;
    // otherwise the stored image is returned by reference until the next rescale.
    if (source.cacheKey() != m_sourceKey || ratio != m_ratio) {
        m_image = glyphForScreen(source, ratio);
        m_sourceKey = source.cacheKey();
        m_ratio = ratio;
    }
    return m_image;
}

QImage glyphForScreen(const QImage &glyph, qreal ratio)
{
    // At 1.5 a pixel would cover one or two device pixels alternately, so fractional ratios are
    // scaled smoothly instead.
    if (ratio == std::floor(ratio))
        return toDevicePixels(glyph, ratio);
    const QRect device = devicePixels(glyph.rect(), ratio);
    QImage scaled = glyph.scaled(device.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    return scaled;
}

QRect devicePixels(const QRect &rect, qreal ratio)
{
    // Each edge is rounded rather than the width, so touching rectangles still touch. Example: x
    // 1, width 3 at 1.5 gives left 2 and right qRound(6) = 6, width 4; a neighbour at x 4 also
    // starts at 6.
    const int left = qRound(rect.x() * ratio);
    const int top = qRound(rect.y() * ratio);
    return QRect(left, top, qRound((rect.x() + rect.width()) * ratio) - left,
        qRound((rect.y() + rect.height()) * ratio) - top);
}

void stretchCopy(QImage &dest, int x, int y, int w, int h, const QImage &src, int sx, int sy, int sw, int sh)
{
    if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0 || dest.isNull() || src.isNull())
        return;
    // Without smoothing the painter samples each destination pixel's centre,
    // repeating or dropping rows and columns; Source writes the pixels as
    // they are, alpha included.
    QPainter painter(&dest);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRect(x, y, w, h), src, QRect(sx, sy, sw, sh));
}

bool drawNineSlice(QImage &dest, const QRect &target, const QImage &src, const QRect &source, QMargins fixed,
    std::optional<QRgb> key)
{
    const int W = target.width();
    const int H = target.height();
    const int w = source.width();
    const int h = source.height();
    if (W <= 0 || H <= 0 || w <= 0 || h <= 0)
        return false;
    int L = std::max(fixed.left(), 0);
    int T = std::max(fixed.top(), 0);
    int R = std::max(fixed.right(), 0);
    int B = std::max(fixed.bottom(), 0);
    // Margins are fitted to the smaller of target and source so that every piece has a
    // non-negative size in both; stretchCopy then skips any piece of zero size.
    fitMargins(std::min(W, w), L, R);
    fitMargins(std::min(H, h), T, B);
    const int sx = source.x();
    const int sy = source.y();

    // Composing on a separate surface lets the key be tested against the stretched pixels.
    QImage temp = makeSurface(W, H);
    if (L > 0 || T > 0 || R > 0 || B > 0) {
        // Corners 1:1, edges stretched along their length, then the centre.
        stretchCopy(temp, 0, 0, L, T, src, sx, sy, L, T);
        stretchCopy(temp, W - R, 0, R, T, src, sx + w - R, sy, R, T);
        stretchCopy(temp, 0, H - B, L, B, src, sx, sy + h - B, L, B);
        stretchCopy(temp, W - R, H - B, R, B, src, sx + w - R, sy + h - B, R, B);
        stretchCopy(temp, 0, T, L, H - T - B, src, sx, sy + T, L, h - T - B);
        stretchCopy(temp, W - R, T, R, H - T - B, src, sx + w - R, sy + T, R, h - T - B);
        stretchCopy(temp, L, 0, W - L - R, T, src, sx + L, sy, w - L - R, T);
        stretchCopy(temp, L, H - B, W - L - R, B, src, sx + L, sy + h - B, w - L - R, B);
        stretchCopy(temp, L, T, W - L - R, H - T - B, src, sx + L, sy + T, w - L - R, h - T - B);
    } else {
        stretchCopy(temp, 0, 0, W, H, src, sx, sy, w, h);
    }

    if (key)
        blitTransparent(dest, target.x(), target.y(), W, H, temp, 0, 0, *key);
    else
        stretchCopy(dest, target.x(), target.y(), W, H, temp, 0, 0, W, H);
    return true;
}

// Not a painter: it has no colour key. A mask region or an alpha copy of
// the source would each cost a pass over the pixels like this one, plus the
// memory, to give the same pixels.
void blitTransparent(QImage &dest, int x, int y, int w, int h, const QImage &src, int sx, int sy, QRgb key)
{
    // Only red, green and blue are compared, so the key matches whatever the alpha byte holds.
    const QRgb keyColour = key & 0xFFFFFF;
    // With two 32-bit images, rows are read and written as QRgb arrays through scan lines instead
    // of through pixel() and setPixel().
    const bool direct = dest.depth() == 32 && src.depth() == 32;
    for (int j = 0; j < h; ++j) {
        if (sy + j < 0 || sy + j >= src.height() || y + j < 0 || y + j >= dest.height())
            continue;
        const QRgb *in = direct ? reinterpret_cast<const QRgb *>(src.constScanLine(sy + j)) : nullptr;
        QRgb *out = direct ? reinterpret_cast<QRgb *>(dest.scanLine(y + j)) : nullptr;
        for (int i = 0; i < w; ++i) {
            if (!inside(src, sx + i, sy + j) || !inside(dest, x + i, y + j))
                continue;
            const QRgb p = direct ? in[sx + i] : src.pixel(sx + i, sy + j);
            if ((p & 0xFFFFFF) == keyColour)
                continue;
            if (direct)
                out[x + i] = p;
            else
                dest.setPixel(x + i, y + j, p);
        }
    }
}

void fillBox(QImage &image, int x, int y, int w, int h, QRgb colour)
{
    if (w <= 0 || h <= 0 || image.isNull())
        return;
    QPainter painter(&image);
    fillBox(painter, image, QRect(x, y, w, h), colour);
}

void frameBox(QImage &image, int x, int y, int w, int h, QRgb colour)
{
    if (w <= 0 || h <= 0 || image.isNull())
        return;
    QPainter painter(&image);
    // The corners are written twice with the same colour; with h 1 the top and bottom strips fill
    // the same row.
    fillBox(painter, image, QRect(x, y, w, 1), colour);
    fillBox(painter, image, QRect(x, y + h - 1, w, 1), colour);
    fillBox(painter, image, QRect(x, y, 1, h), colour);
    fillBox(painter, image, QRect(x + w - 1, y, 1, h), colour);
}

void frameBox(QPainter &painter, const QRect &rect, const QColor &colour)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    painter.fillRect(rect.x(), rect.y(), rect.width(), 1, colour);
    // bottom() and right() are the last row and column, so the frame lies inside the rectangle.
    painter.fillRect(rect.x(), rect.bottom(), rect.width(), 1, colour);
    painter.fillRect(rect.x(), rect.y(), 1, rect.height(), colour);
    painter.fillRect(rect.right(), rect.y(), 1, rect.height(), colour);
}

void drawFocusBox(QImage &image, int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0)
        return;
    // Only pixels with an even i + j flip, so the dots follow image coordinates; XOR with 0xFFFFFF
    // keeps the alpha byte.
    auto invert = [&image](int i, int j) {
        // The checker pattern is anchored to the image, as a brush would be.
        if ((i + j) % 2 == 0 && inside(image, i, j))
            image.setPixel(i, j, image.pixel(i, j) ^ 0xFFFFFF);
    };
    // The rows take the corners and the side loop skips them, and the h > 1 and w > 1 tests stop a
    // one-pixel-thick box from flipping a pixel twice, which would undo it.
    for (int i = x; i < x + w; ++i) {
        invert(i, y);
        if (h > 1)
            invert(i, y + h - 1);
    }
    for (int j = y + 1; j < y + h - 1; ++j) {
        invert(x, j);
        if (w > 1)
            invert(x + w - 1, j);
    }
}

void drawLabel(QPainter &painter, const QString &text, int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0)
        return;
    const QFontMetrics metrics(painter.font());
    // Eliding with TextShowMnemonic measures the text without its ampersands, which matches what
    // drawText draws.
    const QString shown = metrics.elidedText(text, Qt::ElideRight, w, Qt::TextShowMnemonic);
    painter.drawText(QRect(x, y, w, h), Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, shown);
}

} // namespace skin
