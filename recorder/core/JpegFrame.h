#pragma once

#include <QImage>
#include <QSize>

#include <cstddef>

namespace recorder {

// Decodes one JPEG frame to a picture for the screen (QImage::Format_RGB32).
// With `atLeast` given, the frame is decoded at the smallest of the
// library's DCT scales (n/8 of each side) that still covers that size: a
// preview of 424x316 from a 640x480 frame comes out 480x360 without ever
// building the full picture, which costs far less than decoding whole and
// scaling down. Without it, the frame is decoded whole. A damaged frame
// gives a null picture.
QImage decodeJpegFrame(const uchar *data, std::size_t size, QSize atLeast = QSize());

// The n of the n/8 scale decodeJpegFrame uses for a frame of `frame` size
// to cover `atLeast` (8, the whole frame, when nothing smaller does).
int jpegEighthsCovering(QSize frame, QSize atLeast);

} // namespace recorder
