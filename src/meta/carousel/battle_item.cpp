/*
 * Moves a carousel card between shared slots, wrapping round the ends, and enlarges it in the
 * featured one.
 */
#include "meta/carousel/battle_item.h"

#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "platform/log.h"

namespace Pawlind {

namespace {

constexpr float kGlideSeconds = 0.3F;

}  // namespace

void BattleItem::OnShow() {
    platform::LogInfo("BattleItem:{} text:{}", _originIndex, _text);
    // Placed outright, without a glide, so a card that is shown again stands exactly in its slot.
    GetNode().SetAnchoredPosition(SlotPosition()).SetScale(SlotScale());
}

void BattleItem::ChangeIndex(int value, const std::function<void(int)>& callback) {
    const int slots = static_cast<int>(_listPos.size());
    // Adding the slot count keeps a backward step from going negative: from slot 0 of 3, a step of
    // -1 gives (0 - 1 + 3) % 3 = 2. The step must not be below minus the slot count.
    _currentIndex = (_currentIndex + value + slots) % slots;
    platform::LogInfo("currentIndex:{} text:{}", _currentIndex, _text);
    if (_currentIndex == kFeaturedSlot) {
        GetNode().BringToFront();
        if (callback) callback(_originIndex);
    }
    // Glides left from a quick earlier swipe would pull the card towards its old slot.
    engine::KillTweens(GetNode());
    TweenAnchoredPosition(GetNode(), SlotPosition(), kGlideSeconds);
    TweenScale(GetNode(), SlotScale(), kGlideSeconds);
}

}  // namespace Pawlind
