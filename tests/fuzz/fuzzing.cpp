#include "fuzz/fuzzing.h"

#include "engine/scene/engine.h"
#include "platform/log.h"
#include "support/test_host.h"

// One game serves all inputs, so that its tables and fonts are loaded once.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    static const platform::TestHost host;
    static const engine::Engine engine;
    platform::SetLogEnabled(false);
    Fuzz({data, size});
    return 0;
}
