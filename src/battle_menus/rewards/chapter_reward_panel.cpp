/*
 * Shows one chapter's milestone at a time and lets the player claim it. Opening the panel or
 * pressing an arrow sets _currentChapter, and Init then redraws everything from a fresh
 * MilestoneProgress. A claim saves and grants the rewards, then hands them to the reveal; the
 * panel itself is redrawn only when Init runs again, for example on the EndOnClickReceiveShopTut
 * event.
 */
#include "battle_menus/rewards/chapter_reward_panel.h"

#include "battle/hud/reward_item_view.h"
#include "battle_menus/map/map_controller.h"
#include "battle_menus/map/region_art.h"
#include "battle_menus/reveal/panel_receive.h"
#include "battle_menus/rewards/milestones.h"
#include "battle_menus/stages/stage_rules.h"
#include "core/events/game_events.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "platform/format.h"

namespace battle {
namespace {

// Regions count from 0 and chapters from 1, so region 2 is chapter 3.
int LastOpenChapter() {
    return StageRules::LastOpenRegion() + 1;
}

// A milestone's rewards look like those of a battle.
using RewardChapterItemView = RewardItemView;

void EnableArrow(Pawlind::UIButton& arrow, bool enabled) {
    arrow.SetInteractable(enabled);
    arrow.GetNode().SetAlpha(enabled ? 1 : 0.5f);
}

}  // namespace

void ChapterRewardPanel::OnCreate() {
    _view.close->clicked.Connect(*this, [this] { GetNode().SetActive(false); });
    _view.claimBtn->clicked.Connect(*this, [this] { OnClickClaimBtn(); });
    _view.prevBtn->clicked.Connect(*this, &ChapterRewardPanel::PrevChapter);
    _view.nextBtn->clicked.Connect(*this, &ChapterRewardPanel::NextChapter);
    Pawlind::Events().Register(Pawlind::EventID::EndOnClickReceiveShopTut, *this,
                               [this] { EndOnClickReceiveShopTut(); });
}

void ChapterRewardPanel::OnShow() {
    _currentChapter = LastOpenChapter();
    Init();
}

// Neither this nor PrevChapter checks a bound. Init disables the arrow at either end, and that
// keeps _currentChapter between 1 and the last open chapter.
void ChapterRewardPanel::NextChapter() {
    ++_currentChapter;
    Init();
}

void ChapterRewardPanel::PrevChapter() {
    --_currentChapter;
    Init();
}

void ChapterRewardPanel::Init() const {
    const MilestoneProgress progress(_currentChapter);
    const MileStone& milestone = progress.Shown();
    _view.titleTxt->SetText(progress.chapter.title);
    _view.island->SetPicture(RegionArt::Island(_currentChapter - 1));
    // With 12 stars of 15 the label reads "12/15" and the bar gets 0.8. The max with 1 below
    // avoids a division by zero for a milestone that asks for no stars.
    _view.stars->SetLabel(fmt::format("{}/{}", progress.stars, milestone.starAmount));
    _view.stars->SetValue(static_cast<float>(progress.stars) /
                          static_cast<float>(std::max(milestone.starAmount, 1)));

    std::vector<RewardModel> rewards;
    for (const RewardData& reward : milestone.rewards) rewards.push_back({reward.rewardType, reward.amount});
    RewardChapterItemView::Fill(*_view.rewardParent, rewards);

    _view.doneClaimImg->SetActive(progress.AllClaimed());
    _view.claimBtn->GetNode().SetActive(!progress.AllClaimed());
    _view.claimBtn->SetInteractable(progress.IsClaimable());
    EnableArrow(*_view.prevBtn, _currentChapter > 1);
    EnableArrow(*_view.nextBtn, _currentChapter < LastOpenChapter());
}

// The panel goes on showing this milestone until the reveal is over.
void ChapterRewardPanel::OnClickClaimBtn() const {
    const MilestoneProgress progress(_currentChapter);
    // Progress is read again rather than taken from the last drawing. Since the button is disabled
    // before the claim, a second click ends here and cannot grant the next milestone unseen.
    if (!_view.claimBtn->IsInteractable() || !progress.IsClaimable()) return;
    _view.claimBtn->SetInteractable(false);
    const std::vector<RewardModel> granted = progress.Claim();
    _view.panelReceive2->GetNode().SetActive(true);
    _view.panelReceive2->Init(granted);
    // There may be no map at this point; if there is one, its regions are drawn again after the
    // claim.
    if (const MapController* map = MapController::Instance()) map->ShowRegions();
}

}  // namespace battle
