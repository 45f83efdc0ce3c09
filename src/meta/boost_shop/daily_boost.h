#pragma once

#include <vector>

#include "core/defs/enum_define.h"
#include "core/theme/ui_button.h"
#include "meta/boost_shop/boost_item_ads.h"
#include "meta/common/congrat_panel.h"

namespace Pawlind {

/// The card of the boost chests, or of one length of time jump, that the player holds. It goes with the last.
class DailyBoost : public engine::Behaviour {
public:
    /// What a boost chest draws from, and where it shows what it drew.
    struct Prizes {
        std::vector<engine::Ref<BoostItemAds>> listBoost;
        engine::Ref<CongratPanel> popup;
    };

    struct View {
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Text> quantity;
        engine::Ref<engine::Text> name;
        engine::Ref<engine::Text> description;
        engine::Ref<UIButton> use;
    };

    DailyBoost(View view, Prizes prizes) : _view(std::move(view)), _prizes(std::move(prizes)) {}

    static int StoredCount(EnumDefine::DailyBoost kind);

    void SetBoost(EnumDefine::DailyBoost bost, int quantity);
    /// `index` is a kind's number.
    void SetIconBoost(int index) const;
    void OnClickBoostChest();
    /// `time` is in hours.
    void OnClickTimeJump(int time);

    void OnCreate() override;

private:
    void UpdateQuantityBoost();

    View _view;
    Prizes _prizes;
    EnumDefine::DailyBoost _myBoostType = EnumDefine::DailyBoost::BOOST_CHEST;
};

/// The cats that the eggs of that many seconds would have merged into.
std::vector<int> TimeJumpGifts(int seconds);

}  // namespace Pawlind
