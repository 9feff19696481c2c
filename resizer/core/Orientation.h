#pragma once

#include <QImage>

namespace resizer {

// The orientation a camera records in a JPEG's Exif block (1 to 8, as the
// Exif standard numbers them): how the stored pixels must be turned to be
// seen upright. Viewers honour it, and the bitmap written carries no such
// tag, so the resizer turns the pixels itself.
namespace orientation {

// The tag from the body of an APP1 segment ("Exif\0\0" and a TIFF block);
// 1 (upright) when there is none or it cannot be read.
int fromExif(const uchar *data, size_t size);

// The size after turning: width and height swap for 5 to 8.
QSize turnedSize(QSize stored, int orientation);

// The picture (24-bit) turned upright; as given for 1 or an unknown value.
// Null when memory runs out.
QImage turned(const QImage &stored, int orientation);

} // namespace orientation
} // namespace resizer
