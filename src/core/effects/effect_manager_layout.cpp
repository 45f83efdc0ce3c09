/*
 * Builds the effects layer with one hidden gem icon in it, and gives the manager that gem and the
 * counter node it flies to.
 */
#include "core/effects/effect_manager.h"
#include "core/screens/sorting_orders.h"
#include "core/theme/theme.h"

namespace Pawlind {

using namespace theme;

EffectManager& BuildEffectManager(Node& canvas, Node& gemCounter) {
    Node& root = AddLayer(canvas, "effects").SetSortingOrder(kScreenEffectOrder);
    Node& gem = AddIcon(root, "flying_gem", {}, "icons/gem", 120).GetNode().SetActive(false);
    return root.Add<EffectManager>(
        EffectManager::View{.gemPosition = gemCounter, .gem = gem.Add<GetGemEffect>()});
}

}  // namespace Pawlind
