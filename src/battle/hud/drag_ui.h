#pragma once

#include "engine/scene/node.h"
#include "engine/ui/pointer.h"

namespace battle {

/// Lets the player move a panel by dragging this node.
class DragUI : public engine::PointerHandler {
public:
    /// With no panel it moves its own node.
    explicit DragUI(engine::Ref<engine::Node> dragObject = {}) : _dragObject(std::move(dragObject)) {}

    bool TakesDrags() const override { return true; }

    void OnBeginDrag(const engine::Pointer& pointer) override {
        _grip = Panel().LocalPosition() - InParent(pointer);
    }
    void OnDrag(const engine::Pointer& pointer) override {
        Panel().SetLocalPosition(InParent(pointer) + _grip);
    }

private:
    engine::Node& Panel() const { return _dragObject ? *_dragObject : GetNode(); }
    engine::Vec2 InParent(const engine::Pointer& pointer) const {
        return Panel().Parent()->WorldToLocal(pointer.world);
    }

    engine::Ref<engine::Node> _dragObject;
    engine::Vec2 _grip;
};

}  // namespace battle
