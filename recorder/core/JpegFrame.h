#pragma once

#include <QImage>
#include <QSize>

#include <cstddef>

namespace recorder {

// Decodes one JPEG frame to a picture for the screen (QImage::Format_RGB32).
// With `atLeast` given, the frame is decoded at the smallest of the
// library's quick DCT scales (1/8, 1/4, 1/2 of each side, or whole) that
// still covers that size: a 320x240 preview from a 1280x960 frame comes out
// 640x480 without ever building the full picture; a 423x315 preview from a
// 640x480 frame is decoded whole (the painter scales it down). Without it,
// the frame is decoded whole. A damaged frame gives a null picture.
QImage decodeJpegFrame(const uchar *data, std::size_t size, QSize atLeast = QSize());

// The n (1, 2, 4 or 8) of the n/8 scale decodeJpegFrame uses for a frame of `frame` size
// to cover `atLeast` (8, the whole frame, when nothing smaller does).
int jpegEighthsCovering(QSize frame, QSize atLeast);

} // namespace recorder
