#pragma once

#include <QImage>

namespace resizer {

// A new, uninitialised picture for the big buffers of a conversion. Where
// the system offers huge memory pages they are asked for: the scaling walks
// the picture column by column, touching a different row (and so a
// different ordinary page) with every pixel, and with ordinary pages most of
// its time goes into address translation. Null when memory runs out.
QImage newPicture(QSize size, QImage::Format format);

} // namespace resizer
