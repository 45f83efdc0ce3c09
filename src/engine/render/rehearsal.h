#pragma once

namespace engine {

// What stands in view at this sorting order is not drawn, but rasterised in spare time, so that it is ready
// for when it is first seen.
constexpr int kRehearsalOrder = 1000000;

}  // namespace engine
