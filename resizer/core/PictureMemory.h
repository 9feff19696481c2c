#pragma once

#include <QImage>

namespace resizer {

// A new, uninitialised picture for the big buffers of a conversion, in
// memory that asks for huge pages where the system has them: the scaling
// walks the picture column by column, touching a different row with every
// pixel. Null when memory runs out.
QImage newPicture(QSize size, QImage::Format format);

} // namespace resizer
