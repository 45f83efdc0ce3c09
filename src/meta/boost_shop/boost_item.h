#pragma once

#include "core/defs/enum_define.h"
#include "core/theme/ui_button.h"
#include "platform/big_int.h"

namespace Pawlind {

/// A row of the boost shop that offers one boost in one way: for gems, as a count of free uses, or for a
/// video with a cooldown.
class BoostItem : public engine::Behaviour {
public:
    struct View {
        /// Its label shows the price, the count or the video's caption.
        engine::Ref<UIButton> purchase;
        engine::Ref<engine::Image> clockCD;
        /// Only a soul pack has it.
        engine::Ref<engine::Text> soulAmount;
    };

    BoostItem(View view, BOOST boost, BOOSTTYPE type)
        : ItemType(type), BoostType(boost), _view(std::move(view)) {}

    void OnClickPurchase();
    void OnClickWatchAds();
    /// The seconds between two videos.
    int GetMaxTimeFree() const;

    const BOOSTTYPE ItemType;
    const BOOST BoostType;

    void OnCreate() override;
    void OnShow() override;

private:
    bool CanAfford() const;
    int FreeCount() const;
    int CooldownLeft() const;
    void ShowVideoOffer();
    engine::Routine IETimeFreeBoost();

    View _view;
    /// What a soul pack pays, reckoned when the row was shown, as the row says.
    platform::BigInt _soul;
};

}  // namespace Pawlind
