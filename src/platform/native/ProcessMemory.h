#pragma once

#include "platform/Host.h"

#include <malloc.h>

namespace platform {

/// What the allocator holds, and how much of that is unused.
inline MemoryUse processMemory() {
    const auto heap = mallinfo2();
    return {heap.fordblks, heap.arena + heap.hblkhd};
}

} // namespace platform
