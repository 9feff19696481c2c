#include "common/LargeBuffer.h"

#include <cstdlib>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace common {

namespace {

// The huge page size of the systems we run on (x86-64 and ARM64 with 4 KiB
// base pages).
constexpr std::size_t kHugePage = std::size_t(2) << 20;

} // namespace

void *allocateLargeBuffer(std::size_t bytes)
{
    if (bytes < 4 * kHugePage)
        return std::malloc(bytes == 0 ? 1 : bytes);
    // aligned_alloc wants a multiple of the alignment.
    const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    void *memory = std::aligned_alloc(kHugePage, rounded);
#ifdef __linux__
    // Only advice: without transparent huge pages the memory stays ordinary.
    if (memory)
        madvise(memory, rounded, MADV_HUGEPAGE);
#endif
    return memory;
}

void releaseLargeBuffer(void *buffer)
{
    std::free(buffer);
}

} // namespace common
