#include "Engine/Core/Heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace Engine {

void PrepareHeapForDrawing() {
#ifdef __GLIBC__
    constexpr int Reserve = 192 << 20;
    constexpr int LargestBlock = 32 << 20;
    mallopt(M_TOP_PAD, Reserve);
    mallopt(M_TRIM_THRESHOLD, 2 * Reserve);
    mallopt(M_MMAP_THRESHOLD, LargestBlock);

    // A block that does not fit makes the heap grow by the reserve, which costs nothing until it is used.
    char* const start = static_cast<char*>(sbrk(0));
    void* volatile block = malloc(LargestBlock / 2);
    free(block);
    madvise(start, static_cast<char*>(sbrk(0)) - start, MADV_HUGEPAGE);
#endif
}

} // namespace Engine
