#pragma once

#include <QImage>
#include <QRgb>
#include <QVector>

#include <vector>

namespace capture {

// Reduces a picture to at most 256 colours for GIF.
struct IndexedPicture {
    QVector<QRgb> palette;
    std::vector<quint8> indices; // row by row, width * height
};

IndexedPicture quantize(const QImage &picture);

} // namespace capture
