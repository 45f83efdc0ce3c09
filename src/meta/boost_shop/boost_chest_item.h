#pragma once

#include <array>

#include "core/defs/enum_define.h"
#include "core/theme/ui_button.h"

namespace Pawlind {

/// The card of one boost that the player has won and not yet used.
class BoostChestItem : public engine::Behaviour {
public:
    struct Kind {
        BOOST boost;
        const char* title;
        const char* description;
    };

    /// Other kinds stay in the inventory without a card.
    static constexpr std::array<Kind, 4> kKinds{{
        {BOOST::DAMAGE_BOOST_1, "DAMAGE BOOST",
         "Damage of monster increases by 100% for <color=#D37100FF>5 minutes</color>"},
        {BOOST::SPAWN_FASTER_1, "SPAWN FASTER",
         "New beasts are spawned <color=#D37100FF>x2</color> faster for <color=#D37100FF>5 minutes</color>"},
        {BOOST::AUTO_MERGE_1, "AUTO MERGE",
         "Automatically merge your beasts for up to <color=#D37100FF>5 minutes</color>"},
        {BOOST::SEVERAL_MERGE_MEDAL, "STACK OF MERGE MEDAL",
         "Receive <color=#D37100FF>200 Merge Medal</color>"},
    }};

    BoostChestItem(UIButton& use, BOOST boost) : _btnUse(use), _currentBoost(boost) {}

    BOOST Boost() const { return _currentBoost; }
    /// With none left the card hides.
    void SetInfo(int amount) const;
    void Use();

    void OnCreate() override;

private:
    engine::Ref<UIButton> _btnUse;
    BOOST _currentBoost;
};

}  // namespace Pawlind
