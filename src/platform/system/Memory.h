// Hints to the system about how memory will be used.
#pragma once

#include <cstddef>

namespace Memory {

/// For a block of many megabytes that is not yet written to: large pages make filling and walking it cheaper. The
/// system is free to refuse.
void preferLargePages(void* pBlock, size_t pBytes);

} // namespace Memory
