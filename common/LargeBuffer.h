#pragma once

#include <cstddef>

namespace common {

// Memory for one big buffer (a picture of tens or hundreds of megabytes).
// Where the system offers huge memory pages the buffer is aligned to them
// and they are asked for: code that walks such a buffer across its rows
// touches a different ordinary page with almost every access, and with
// ordinary pages most of its time goes into address translation. Small
// requests gain nothing and get ordinary memory.
//
// The memory is uninitialised; null when there is none to be had. Whatever
// this returns goes back through releaseLargeBuffer.
void *allocateLargeBuffer(std::size_t bytes);
void releaseLargeBuffer(void *buffer);

} // namespace common
