#pragma once

#include "core/defs/enum_define.h"
#include "core/theme/ui_button.h"
#include "platform/big_int.h"

namespace Pawlind {

/// A row of the boost shop that sells a five-minute boost, or the pile of soul, for a video or for gems.
class BoostItemAds : public engine::Behaviour {
public:
    struct View {
        engine::Ref<UIButton> buyByAds;
        engine::Ref<UIButton> buyByGem;
        engine::Ref<engine::Text> description;
        /// Only the pile of soul has it.
        engine::Ref<engine::Text> receiveSoul;
    };

    BoostItemAds(View view, BOOST boost) : _view(std::move(view)), _boostType(boost) {}

    /// Whether the video button comes back while the row is shown; otherwise it does at the next showing.
    static bool UnlocksItself(BOOST boost) {
        return boost == BOOST::PILE_SOUL || boost == BOOST::AUTO_MERGE_1;
    }

    BOOST Kind() const { return _boostType; }
    /// What the pile of soul pays, reckoned when the row was shown, as the row says; 0 for the rest.
    const platform::BigInt& Soul() const { return _soul; }
    void OnClickBuyByAds();
    void OnClickBuyByGem() const;
    /// Hands it out as the prize of a boost chest.
    void DailyActiveBoost() const;
    /// Locks the video button if the stored end time lies ahead.
    void UpdateStatus() const;

    void OnCreate() override;
    void OnShow() override;
    void OnFrame() override;

private:
    void Grant() const;

    View _view;
    BOOST _boostType;
    platform::BigInt _soul;
};

}  // namespace Pawlind
