#pragma once

#include <QImage>
#include <QSize>

#include <cstddef>

namespace recorder {

// Decodes one JPEG frame to a picture for the screen (QImage::Format_RGB32).
// With `preview` given, a larger frame comes out at exactly that size, to be
// drawn unscaled: it is decoded at the smallest of the library's quick DCT
// scales (1/8, 1/4, 1/2 of each side, or whole) that still covers the
// preview, and each row and column the preview needs is picked from that as
// it is decoded (nearest pixel); a frame no larger than the preview comes
// out whole. Without it, the frame is decoded whole. A damaged frame gives a
// null picture.
QImage decodeJpegFrame(const uchar *data, std::size_t size, QSize preview = QSize());

// The n (1, 2, 4 or 8) of the n/8 scale decodeJpegFrame uses for a frame of `frame` size
// to cover `atLeast` (8, the whole frame, when nothing smaller does).
int jpegEighthsCovering(QSize frame, QSize atLeast);

} // namespace recorder
