/*
 * Runs an ascend from the offer to the wheel. Showing the screen fixes the enemy level and the
 * soul reward, and the later steps use those stored values. An ascend button opens the confirm
 * popup, OK pays and commits the ascend at once, and the reward popup and the wheel then follow in
 * turn. The timed change between panels is tracked in `_changing`, and while it runs the click
 * handlers return early.
 */
#include "meta/ascend/ascend_scr.h"

#include "core/defs/string_define.h"
#include "core/economy/utils.h"
#include "core/events/game_events.h"
#include "core/profile/c_player.h"
#include "core/store/player_prefs_helper.h"
#include "engine/motion/animator.h"
#include "engine/render/text.h"
#include "merge/board/game_manager.h"
#include "merge/hud/ui_manager.h"
#include "merge/merge_signals.h"
#include "meta/ascend/ascend_rules.h"
#include "meta/ascend/ascend_wheel_scr.h"
#include "meta/common/gem_terms.h"
#include "platform/format.h"

namespace Pawlind {

using platform::Format;

namespace {

// How long a panel stays active after its hide state starts, before it is switched off.
constexpr float kCloseSeconds = 0.4F;
constexpr float kNextPanelSeconds = 0.45F;

}  // namespace

void AscendScr::OnCreate() {
    _view.ascend->clicked.Connect(*this, [this] { OnClickAscend(false); });
    _view.ascendByGem->clicked.Connect(*this, [this] { OnClickAscend(true); });
    _view.ok->clicked.Connect(*this, &AscendScr::OnClickOKAscend);
    _view.cancel->clicked.Connect(*this, &AscendScr::OnClickCancelAscend);
    _view.rewardOk->clicked.Connect(*this, &AscendScr::OnClickShowWheel);
    _view.close->clicked.Connect(*this, &AscendScr::OnClickClose);
}

void AscendScr::OnShow() {
    UIManager::Instance()->CheckAscendNotice(false);
    _levelMonster = AscendRules::CurrentLevel();
    const int minimum = AscendRules::LastLevel() + 1;
    AllowAscend(AscendRules::CanAscend(_levelMonster, minimum));

    const int gain = AscendRules::PreviewGain(_levelMonster, CPlayer::GetVipConfig().dpsBuffAscend);
    // Below the minimum, the reward of the minimum is shown: at level 20 with a minimum of 30 it
    // is that of level 30.
    _soulReward = AscendRules::SoulReward(std::max(_levelMonster, minimum));
    _view.totalBonus->SetText(Format("{0}%", Utils::GetTotalAscend()));
    _view.gain->SetText(Format("DPS Increase : {0}%", gain));
    _view.soul->SetText("Sould Reward : " + Utils::FormatNumber(_soulReward));
    _view.rewardSoul->SetText(Utils::FormatNumber(_soulReward));
    _view.minimum->SetText(Format("You must reach a minimum of {0} to ascend", minimum));
    _view.info->Play(kShowState);
}

// The wheel shows the prize of the ascend just made, so it must never come back with the screen.
void AscendScr::OnHide() {
    _view.wheel->GetNode().SetActive(false);
    _view.confirm->GetNode().SetActive(false);
    _view.reward->GetNode().SetActive(false);
    _view.transition->SetActive(false);
    HideTooltip();
}

void AscendScr::ShowToolTipReward(const std::string& mgs) const {
    _view.tooltipText->SetText(mgs);
    _view.tooltip->SetActive(true);
}

void AscendScr::HideTooltip() const {
    _view.tooltip->SetActive(false);
}

void AscendScr::OnClickAscend(bool isGem) {
    if (IsBusy()) return;
    // Kept until OK is pressed, when Pay() and Ascend() read it.
    _ascendByGem = isGem;
    _view.confirmPrice->SetActive(isGem);
    _view.confirm->GetNode().SetActive(true);
}

void AscendScr::OnClickOKAscend() {
    // IsBusy() is tested first so that a second tap during the change cannot pay again. If Pay()
    // fails, the ascend is not made and the popup stays open.
    if (IsBusy() || !Pay()) return;
    Ascend();
    AllowAscend(false);
    _view.transition->SetActive(true);
    _view.info->Play(kHideState);
    _view.confirm->Play(kConfirmHideState);
    ChangePanel(kNextPanelSeconds, _view.confirm->GetNode(), &_view.reward->GetNode());
}

bool AscendScr::Pay() const {
    // The plain ascend is free: the first test ends the condition before SpendGems() is reached.
    if (!_ascendByGem || SpendGems(GemTerms::Instance().prices.doubleAscend)) return true;
    Notify("Not Enought Gems.");
    return false;
}

void AscendScr::Ascend() const {
    UIManager& hud = *UIManager::Instance();
    hud.ResetSoul();
    hud.UpdateMoneyCoin(_soulReward);

    const int gain = AscendRules::Gain(_levelMonster, _ascendByGem, CPlayer::GetVipConfig().dpsBuffAscend);
    // Written before SetTotalAscend(), so that the first number is the total from before this
    // ascend.
    _view.rewardBonus->SetText(
        Format("<color=#D7BD3A>{0}</color>% + <color=#3AD640>{1}</color>%", Utils::GetTotalAscend(), gain));
    Utils::SetTotalAscend(gain);
    Events().Post(EventID::OnAscend);
    // The level has to be stored before DrawPrize(), which reads it back through LastLevel() to
    // choose the prize list.
    PlayerPrefsHelper::SetInt(StringDefine::OLD_LEVEL_ASCEND, _levelMonster);
    _view.wheel->DrawPrize();

    hud.ShowNotify(Format("Ascend Level {0} Success", _levelMonster));
    ReportQuest(DailyQuest::Ascend, Mission::Ascend);
    hud.ActiveStarShopWhenAscend();
    GameManager::ResetRewardWhenAscend();
}

void AscendScr::AllowAscend(bool allowed) const {
    for (const auto& button : {_view.ascend, _view.ascendByGem, _view.ascendByItem})
        button->SetInteractable(allowed);
    _view.ascendPulse->SetBool("scale", allowed);
}

void AscendScr::OnClickCancelAscend() {
    if (IsBusy()) return;
    _view.confirm->Play(kConfirmHideState);
    ChangePanel(kCloseSeconds, _view.confirm->GetNode(), nullptr);
}

void AscendScr::OnClickShowWheel() {
    if (IsBusy()) return;
    _view.reward->Play(kHideState);
    ChangePanel(kNextPanelSeconds, _view.reward->GetNode(), &_view.wheel->GetNode());
}

void AscendScr::OnClickClose() {
    if (IsBusy()) return;
    _view.info->Play(kHideState);
    CloseAfter(kCloseSeconds);
}

void AscendScr::ChangePanel(float seconds, engine::Node& popup, engine::Node* next) {
    // The callback runs after this method has returned, so both nodes must outlive the delay. The
    // handle in `_changing` is what IsBusy() tests.
    _changing = After(seconds, [&popup, next] {
        popup.SetActive(false);
        if (next) next->SetActive(true);
    });
}

}  // namespace Pawlind
