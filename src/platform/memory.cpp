/*
 * Caps glibc's malloc at two arenas, so that threads must share them.
 */
#include "platform/memory.h"

#include <malloc.h>

namespace platform {

void ShareMemoryBetweenThreads() {
    constexpr int kArenas = 2;
    mallopt(M_ARENA_MAX, kArenas);
}

}  // namespace platform
