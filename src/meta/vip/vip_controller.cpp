/*
 * Drives the VIP screen: the claim button on a tier's page and the sideways turning between pages.
 * Show picks a starting page, and both it and the arrows go through DoScroll, which clamps the
 * index and moves the strip. Page n belongs to tier n + 1, because the first tier has no page.
 */
#include "meta/vip/vip_controller.h"

#include <algorithm>

#include "core/profile/c_player.h"
#include "core/screens/screen_manager.h"
#include "core/tables/game_assets.h"
#include "engine/motion/animator.h"
#include "engine/render/text.h"
#include "merge/hud/ui_manager.h"
#include "meta/vip/vip_rules.h"

namespace Pawlind {

namespace {

// Counted from 0, so this is the page of tier 3.
constexpr int kQuickBuyPage = 2;
constexpr float kTurnSeconds = 0.3F;

}  // namespace

void VipBenefitItem::OnCreate() {
    _view.claim->clicked.Connect(*this, &VipBenefitItem::Claim);
}

void VipBenefitItem::OnShow() {
    const VipRules::Reward reward = VipRules::RewardOf(*_config);
    _view.claim->SetLabel(reward == VipRules::Reward::Claimed ? "Claimed" : "Claim");
    _view.claim->SetInteractable(reward == VipRules::Reward::Claimable);
    _view.pulse->SetBool("scale", reward == VipRules::Reward::Claimable);
}

void VipBenefitItem::Claim() {
    // VipRules::Claim does not check the state, so this relies on the button being enabled only
    // for a claimable reward.
    VipRules::Claim(*_config);
    Notify("Claim Success");
    OnShow();
}

void VipController::OnCreate() {
    _view.prev->clicked.Connect(*this, [this] { TurnBy(-1); });
    _view.next->clicked.Connect(*this, [this] { TurnBy(1); });
    _view.close->clicked.Connect(*this, [this] {
        ScreenManager::Instance()->DeActiveScreen(Screen);
        CPlayer::goToVip3() = false;
    });
}

void VipController::Show() {
    const VipConfig& tier = CPlayer::GetVipConfig();
    _view.currentVipText->SetText("You are <color=#ffe84e>" + tier.status + "</color>");
    _scrollIndex = std::max(0, tier.index - 1);
    // Jumps to the page of the player's own tier without motion; a slide to the quick buy page
    // starts from there.
    _view.scroll->SetAnchoredPosition(ScrollPosition());
    if (CPlayer::goToVip3()) _scrollIndex = kQuickBuyPage;
    DoScroll();
}

void VipController::TurnBy(int pages) {
    // Ignores clicks until the running slide completes and sets the flag again.
    if (!std::exchange(_canClickScroll, false)) return;
    _scrollIndex += pages;
    DoScroll();
}

void VipController::DoScroll() {
    const auto& tiers = GameAssets::Instance().listVipConfig;
    // Needs at least two tiers. With five, the last page is 3 and tiers[4] names it.
    _scrollIndex = std::clamp(_scrollIndex, 0, static_cast<int>(tiers.size()) - 2);
    _turn.Kill();
    _turn = engine::TweenAnchoredPosition(*_view.scroll, ScrollPosition(), kTurnSeconds)
                .OnComplete(*this, [this] { _canClickScroll = true; });
    _view.benefitText->SetText(tiers[_scrollIndex + 1].status + " Benefits");
}

}  // namespace Pawlind
