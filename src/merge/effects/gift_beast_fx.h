#pragma once

#include <functional>

#include "engine/scene/template.h"

namespace engine {
class Animator;
}

namespace Pawlind {

/// A gift box that drops onto the merge cell reserved for it and lets its cat out.
class GiftBeastFX : public engine::Behaviour {
public:
    static constexpr char kState[] = "drop";
    static constexpr float kLandSeconds = 1.2F;
    static constexpr float kFadeSeconds = 0.5F;

    explicit GiftBeastFX(engine::Ref<engine::Animator> animator) : _animator(std::move(animator)) {}

    /// `endpos` is the cell's world position. Show the effect first.
    void SetData(int slot, int id, engine::Vec2 endpos);
    void SetEvent(std::function<void(GiftBeastFX&)> action) { _takeToPool = std::move(action); }

private:
    engine::Routine Drop();
    void ShowBeast() const;
    void TakeToPool();

    engine::Ref<engine::Animator> _animator;
    std::function<void(GiftBeastFX&)> _takeToPool;
    int _slot = 0;
    int _id = 0;
};

/// Its copies carry a GiftBeastFX on their root.
engine::Template GiftBeastTemplate();

}  // namespace Pawlind
