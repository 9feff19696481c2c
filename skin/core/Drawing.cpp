#include "skin/core/Drawing.h"

#include <QFontMetrics>
#include <QPainter>
#include <vector>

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
    const int sum = first + second;
    if (sum <= length)
        return;
    first = sum > 0 ? first * length / sum : 0;
    second = length - first;
}

} // namespace

QImage MakeSurface(int width, int height)
{
    if (width <= 0 || height <= 0)
        return {};
    return QImage(width, height, QImage::Format_RGB32);
}

QImage ToDevicePixels(const QImage &image, qreal ratio)
{
    if (ratio == 1.0 || image.isNull())
        return image;
    const QRect device = DevicePixels(image.rect(), ratio);
    QImage scaled = MakeSurface(device.width(), device.height());
    StretchCopy(scaled, 0, 0, scaled.width(), scaled.height(), image, 0, 0, image.width(), image.height());
    scaled.setDevicePixelRatio(ratio);
    return scaled;
}

QRect DevicePixels(const QRect &rect, qreal ratio)
{
    const int left = qRound(rect.x() * ratio);
    const int top = qRound(rect.y() * ratio);
    return QRect(left, top, qRound((rect.x() + rect.width()) * ratio) - left,
        qRound((rect.y() + rect.height()) * ratio) - top);
}

void StretchCopy(QImage &dest, int x, int y, int w, int h, const QImage &src, int sx, int sy, int sw, int sh)
{
    if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0)
        return;
    const int destWidth = dest.width();
    const int destHeight = dest.height();
    const int srcWidth = src.width();
    const int srcHeight = src.height();
    // Where each destination column samples the source (at the centre of the
    // destination pixel), -1 where either side is outside its image.
    std::vector<int> columns(w);
    for (int i = 0; i < w; ++i) {
        const int srcX = sx + int((2LL * i + 1) * sw / (2LL * w));
        const bool outside = srcX < 0 || srcX >= srcWidth || x + i < 0 || x + i >= destWidth;
        columns[i] = outside ? -1 : srcX;
    }
    const bool direct = dest.depth() == 32 && src.depth() == 32;
    for (int j = 0; j < h; ++j) {
        const int srcY = sy + int((2LL * j + 1) * sh / (2LL * h));
        if (srcY < 0 || srcY >= srcHeight || y + j < 0 || y + j >= destHeight)
            continue;
        if (direct) {
            const QRgb *in = reinterpret_cast<const QRgb *>(src.constScanLine(srcY));
            QRgb *out = reinterpret_cast<QRgb *>(dest.scanLine(y + j));
            for (int i = 0; i < w; ++i) {
                if (columns[i] >= 0)
                    out[x + i] = in[columns[i]];
            }
        } else {
            for (int i = 0; i < w; ++i) {
                if (columns[i] >= 0)
                    dest.setPixel(x + i, y + j, src.pixel(columns[i], srcY));
            }
        }
    }
}

int DrawNineSlice(QImage &dest, int x, int y, int W, int H, const QImage &src, int sx, int sy, int w, int h,
    int L, int T, int R, int B, std::optional<QRgb> key)
{
    if (W <= 0 || H <= 0 || w <= 0 || h <= 0)
        return 0;
    L = std::max(L, 0);
    T = std::max(T, 0);
    R = std::max(R, 0);
    B = std::max(B, 0);
    fitMargins(std::min(W, w), L, R);
    fitMargins(std::min(H, h), T, B);

    QImage temp = MakeSurface(W, H);
    if (L > 0 || T > 0 || R > 0 || B > 0) {
        // Corners 1:1, edges stretched along their length, then the centre.
        StretchCopy(temp, 0, 0, L, T, src, sx, sy, L, T);
        StretchCopy(temp, W - R, 0, R, T, src, sx + w - R, sy, R, T);
        StretchCopy(temp, 0, H - B, L, B, src, sx, sy + h - B, L, B);
        StretchCopy(temp, W - R, H - B, R, B, src, sx + w - R, sy + h - B, R, B);
        StretchCopy(temp, 0, T, L, H - T - B, src, sx, sy + T, L, h - T - B);
        StretchCopy(temp, W - R, T, R, H - T - B, src, sx + w - R, sy + T, R, h - T - B);
        StretchCopy(temp, L, 0, W - L - R, T, src, sx + L, sy, w - L - R, T);
        StretchCopy(temp, L, H - B, W - L - R, B, src, sx + L, sy + h - B, w - L - R, B);
        StretchCopy(temp, L, T, W - L - R, H - T - B, src, sx + L, sy + T, w - L - R, h - T - B);
    } else {
        StretchCopy(temp, 0, 0, W, H, src, sx, sy, w, h);
    }

    if (key)
        BlitTransparent(dest, x, y, W, H, temp, 0, 0, *key);
    else
        StretchCopy(dest, x, y, W, H, temp, 0, 0, W, H);
    return 1;
}

void BlitTransparent(QImage &dest, int x, int y, int w, int h, const QImage &src, int sx, int sy, QRgb key)
{
    const QRgb keyColour = key & 0xFFFFFF;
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

void FillBox(QImage &image, int x, int y, int w, int h, QRgb colour)
{
    for (int j = y; j < y + h; ++j) {
        for (int i = x; i < x + w; ++i) {
            if (inside(image, i, j))
                image.setPixel(i, j, colour);
        }
    }
}

void FrameBox(QImage &image, int x, int y, int w, int h, QRgb colour)
{
    if (w <= 0 || h <= 0)
        return;
    FillBox(image, x, y, w, 1, colour);
    FillBox(image, x, y + h - 1, w, 1, colour);
    FillBox(image, x, y, 1, h, colour);
    FillBox(image, x + w - 1, y, 1, h, colour);
}

void FrameBox(QPainter &painter, const QRect &rect, const QColor &colour)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    painter.fillRect(rect.x(), rect.y(), rect.width(), 1, colour);
    painter.fillRect(rect.x(), rect.bottom(), rect.width(), 1, colour);
    painter.fillRect(rect.x(), rect.y(), 1, rect.height(), colour);
    painter.fillRect(rect.right(), rect.y(), 1, rect.height(), colour);
}

void DrawFocusBox(QImage &image, int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0)
        return;
    auto invert = [&image](int i, int j) {
        // The checker pattern is anchored to the image, as a brush would be.
        if ((i + j) % 2 == 0 && inside(image, i, j))
            image.setPixel(i, j, image.pixel(i, j) ^ 0xFFFFFF);
    };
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

void DrawLabel(QPainter &painter, const QString &text, int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0)
        return;
    const QFontMetrics metrics(painter.font());
    const QString shown = metrics.elidedText(text, Qt::ElideRight, w, Qt::TextShowMnemonic);
    painter.drawText(QRect(x, y, w, h), Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, shown);
}

} // namespace skin
