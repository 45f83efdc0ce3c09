#pragma once

#include <string>

#include "core/theme/ui_button.h"
#include "engine/scene/node.h"

namespace Pawlind {

class ButtonSpawnBeast;

/// The widgets of the main screen's HUD.
struct HudView {
    template <class T>
    using Ref = engine::Ref<T>;

    struct Bubble {
        Ref<engine::Node> root;
        Ref<engine::Text> text;
    };

    // The top bar. What `profile` opens is up to the profile screen.
    Ref<UIButton> profile;
    Ref<engine::Text> playerName;
    Ref<engine::Text> soul;
    Ref<engine::Text> gems;
    Ref<engine::Text> stars;
    Ref<engine::Node> soulIcon;
    Ref<engine::Node> gemIcon;
    Ref<UIButton> addSoul;
    Ref<UIButton> addGem;
    Ref<UIButton> menu;

    // The drawer stays active while it is out of sight, so the dots in it count. The side menu looks after
    // `menuNotice` and `drawerOverlay`, which takes the taps beside the open drawer; both start hidden.
    Ref<engine::Animator> drawer;
    Ref<engine::Node> drawerEntries;
    Ref<engine::Button> drawerOverlay;
    Ref<engine::Node> menuNotice;
    Ref<UIButton> ascend;
    Ref<UIButton> settings;
    Ref<engine::Node> ascendNotice;

    // Beside the enemy. The battle mode's lesson decides when `battle` shows.
    Ref<engine::Node> leftColumn;
    Ref<engine::Node> rightColumn;
    Ref<UIButton> battle;
    Ref<engine::Node> battleNotice;

    // Under the board.
    Ref<UIButton> buy;
    Ref<ButtonSpawnBeast> buyAnimation;
    Ref<engine::Figure> buyCat;
    Ref<engine::Text> buyPrice;
    Ref<engine::Text> buyLevel;
    Ref<UIButton> autoMerge;
    Ref<engine::Text> medals;
    Ref<engine::Node> autoMergeVideo;
    Ref<UIButton> quickBuy;
    Ref<engine::Node> quickBuyOpen;
    Ref<engine::Node> quickBuyLocked;

    // The bottom bar.
    Ref<UIButton> upgrade;
    Ref<UIButton> boost;
    Ref<UIButton> book;
    Ref<UIButton> starShop;
    Ref<UIButton> shop;
    Ref<engine::Node> upgradeNotice;
    Ref<engine::Node> boostNotice;
    Ref<engine::Node> bookNotice;

    // Over everything.
    Ref<engine::Node> effects;
    Ref<engine::Text> toastText;
    Ref<engine::Animator> toast;
    Bubble damageTip;
    Bubble unlockTip;
    Ref<engine::Node> loading;
};

/// Where a feature can put its opener. Left has room for three (the boosts sold on the board), Right for
/// two (the quests, an offer) and the drawer for six more (calendar, VIP, rating...).
enum class HudPlace { Left, Right, Drawer };

/// A round button in the next free spot of a place; hiding it closes the gap. The caption is its `Label()`.
UIButton& AddHudOpener(const HudView& hud, HudPlace place, std::string name, const std::string& icon,
                       const std::string& caption);

}  // namespace Pawlind
