/*
 * Finds the nodes under a canvas point and the handlers that answer for them. Walking the targets
 * backwards puts the last drawn first; from a hit node the search climbs through the parents until
 * one has a willing handler.
 */
#include "engine/ui/raycast.h"

#include "engine/scene/node.h"

namespace engine {

bool IsHit(const DrawItem& target, Vec2 canvas) {
    const Rect rect = target.node->LocalRect();
    // The clip is in canvas space but the rectangle is the node's own, hence the `Unapply`.
    return !rect.IsEmpty() && target.clip.Contains(canvas) && rect.Contains(target.toCanvas.Unapply(canvas));
}

std::vector<Node*> Raycast(Vec2 canvas) {
    std::vector<DrawItem> targets;
    CollectPointerTargets(targets);
    std::vector<Node*> hits;
    for (auto target = targets.rbegin(); target != targets.rend(); ++target) {
        if (IsHit(*target, canvas)) hits.push_back(target->node);
    }
    return hits;
}

std::vector<Ref<PointerHandler>> HandlersFrom(Node* hit, bool (PointerHandler::*takes)() const) {
    std::vector<Ref<PointerHandler>> handlers;
    for (Node* node = hit; node && handlers.empty(); node = node->Parent()) {
        for (PointerHandler* handler : node->GetAll<PointerHandler>()) {
            if (handler->IsLive() && (handler->*takes)()) handlers.emplace_back(handler);
        }
    }
    return handlers;
}

}  // namespace engine
