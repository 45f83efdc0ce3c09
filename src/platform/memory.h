#pragma once

namespace platform {

// Makes threads share their freed memory, of which each would otherwise keep megabytes. Call it before any
// is started.
void ShareMemoryBetweenThreads();

}  // namespace platform
