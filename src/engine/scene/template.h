#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"

namespace engine {

// A recipe for a scene object, from which any number of copies can be made.
struct Template {
    // Names the copies, and tells templates apart in a pool.
    std::string name;
    // Furnishes a fresh node.
    std::function<void(Node&)> build;
};

// A new copy under `parent`. Its behaviours get their hooks once all of it is there.
Node& Instantiate(const Template& source, Node& parent);

// Runs `build`, holding back the hooks of the behaviours it adds until it has finished.
void BuildWhole(const std::function<void()>& build);

}  // namespace engine
