#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/geometry.h"

namespace Pawlind {

/// One card of the mode carousel. It starts in the slot of its mode's number and keeps its slot while hidden.
class BattleItem : public engine::Behaviour {
public:
    static constexpr int kFeaturedSlot = 2;
    static constexpr float kFeaturedScale = 1.5F;
    static constexpr float kSideScale = 0.5F;

    /// `slots` are the places of all the cards.
    BattleItem(int mode, std::string label, std::vector<engine::Vec2> slots)
        : _originIndex(mode), _currentIndex(mode), _text(std::move(label)), _listPos(std::move(slots)) {}

    /// Glides `value` slots on, round the ends. `callback` hears its mode at once if that features it.
    void ChangeIndex(int value, const std::function<void(int)>& callback);

    void OnShow() override;

private:
    engine::Vec2 SlotPosition() const { return _listPos.at(static_cast<std::size_t>(_currentIndex)); }
    float SlotScale() const { return _currentIndex == kFeaturedSlot ? kFeaturedScale : kSideScale; }

    int _originIndex;
    int _currentIndex;
    std::string _text;
    std::vector<engine::Vec2> _listPos;
};

}  // namespace Pawlind
