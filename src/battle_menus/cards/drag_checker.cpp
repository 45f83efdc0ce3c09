/*
 * Asks the scroll view on its own node whether it is being dragged; without one the answer is
 * false.
 */
#include "battle_menus/cards/drag_checker.h"

#include "engine/scene/node.h"
#include "engine/ui/scroll_view.h"

namespace battle {

bool DragChecker::onDrag() const {
    const auto* list = GetNode().Get<engine::ScrollView>();
    return list && list->IsDragging();
}

}  // namespace battle
