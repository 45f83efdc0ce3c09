#include "engine/scene/ref.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

void FailOnEmptyRef() {
    // Not through the log, which the game can switch off.
    std::fputs("pawlind: followed a reference whose target is unset or gone\n", stderr);
    std::abort();
}

}  // namespace engine
