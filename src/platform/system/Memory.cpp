/*
 * Finds the first page boundary in the block, as madvise demands, and advises only the whole pages
 * after it; a block without one is left alone.
 */
#include "platform/system/Memory.h"

#include <memory>
#include <sys/mman.h>
#include <unistd.h>

void Memory::preferLargePages(void* pBlock, size_t pBytes) {
    const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    if (std::align(page, page, pBlock, pBytes)) madvise(pBlock, pBytes / page * page, MADV_HUGEPAGE);
}
