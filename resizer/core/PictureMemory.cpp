#include "resizer/core/PictureMemory.h"

#include <cstdlib>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace resizer {

namespace {

constexpr size_t kHugePage = size_t(2) << 20;

void release(void *memory)
{
    std::free(memory);
}

} // namespace

QImage newPicture(QSize size, QImage::Format format)
{
    const QImage probe(1, 1, format);
    const qsizetype bytesPerLine = ((qsizetype(size.width()) * probe.depth() + 31) / 32) * 4;
    const size_t bytes = size_t(bytesPerLine) * size_t(size.height());
    // Small pictures gain nothing from huge pages.
    if (size.isEmpty() || bytes < 4 * kHugePage)
        return QImage(size, format);
    const size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    void *memory = std::aligned_alloc(kHugePage, rounded);
    if (!memory)
        return QImage();
#ifdef __linux__
    madvise(memory, rounded, MADV_HUGEPAGE);
#endif
    return QImage(
        static_cast<uchar *>(memory), size.width(), size.height(), bytesPerLine, format, release, memory);
}

} // namespace resizer
