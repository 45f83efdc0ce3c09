/*
 * Marks the handler's node for pointer hits; overrides of `OnAttach` must call this.
 */
#include "engine/ui/pointer.h"

#include "engine/scene/node.h"

namespace engine {

void PointerHandler::OnAttach() {
    GetNode().SetCatchesPointer(true);
}

}  // namespace engine
