/*
 * Copies are attached to their parent first and furnished afterwards, inside a bracket on the
 * game's `Lifecycle` that holds their hooks back.
 */
#include "engine/scene/template.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/per_game.h"

namespace engine {

Node& Instantiate(const Template& source, Node& parent) {
    Node& copy = parent.AddChild(source.name);
    BuildWhole([&] { source.build(copy); });
    return copy;
}

void BuildWhole(const std::function<void()>& build) {
    PerGame<Lifecycle>().BeginBuild();
    build();
    PerGame<Lifecycle>().EndBuild();
}

}  // namespace engine
