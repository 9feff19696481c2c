/*
 * Blends one image over another at a fixed opacity, pixel by pixel in RGB32, and writes the result
 * into dest.
 */
#include "skin/core/FadeBlend.h"

#include <algorithm>

namespace skin {

void blendConstant(QImage &dest, const QImage &source, int alpha)
{
    alpha = std::clamp(alpha, 0, 255);
    if (alpha == 0 || dest.isNull() || source.isNull())
        return;
    // Both images are brought to RGB32 so that rows can be read as QRgb arrays; dest is replaced
    // by a converted copy when needed.
    if (dest.format() != QImage::Format_RGB32)
        dest = dest.convertToFormat(QImage::Format_RGB32);
    const QImage src
        = source.format() == QImage::Format_RGB32 ? source : source.convertToFormat(QImage::Format_RGB32);
    const int w = std::min(dest.width(), src.width());
    const int h = std::min(dest.height(), src.height());
    const int rest = 255 - alpha;
    // The +127 rounds to nearest: source 255 over 0 at alpha 128 gives 32767 / 255 = 128.
    auto mix = [alpha, rest](int s, int d) { return (s * alpha + d * rest + 127) / 255; };
    for (int y = 0; y < h; ++y) {
        const QRgb *in = reinterpret_cast<const QRgb *>(src.constScanLine(y));
        QRgb *out = reinterpret_cast<QRgb *>(dest.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb s = in[x];
            const QRgb d = out[x];
            out[x] = qRgb(mix(qRed(s), qRed(d)), mix(qGreen(s), qGreen(d)), mix(qBlue(s), qBlue(d)));
        }
    }
}

} // namespace skin
