/*
 * Gives a QImage its pixel memory from the large-buffer allocator, handing the release function to
 * QImage so the buffer is freed together with the picture.
 */
#include "resizer/core/PictureMemory.h"

#include "common/LargeBuffer.h"

namespace resizer {

QImage newPicture(QSize size, QImage::Format format)
{
    if (size.isEmpty())
        return QImage(size, format);
    const QImage probe(1, 1, format);
    // Rows are padded to whole 32-bit words, as Qt expects. For example, 1001 pixels at 24 bits
    // give (24024 + 31) / 32 * 4 = 3004 bytes.
    const qsizetype bytesPerLine = ((qsizetype(size.width()) * probe.depth() + 31) / 32) * 4;
    void *memory = common::allocateLargeBuffer(size_t(bytesPerLine) * size_t(size.height()));
    if (!memory)
        return QImage();
    return QImage(static_cast<uchar *>(memory), size.width(), size.height(), bytesPerLine, format,
        common::releaseLargeBuffer, memory);
}

} // namespace resizer
