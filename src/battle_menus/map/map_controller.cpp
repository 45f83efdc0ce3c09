/*
 * Runs the world map. Showing it repaints the regions from the player's progress, mutes the merge
 * game and starts the crush audio; OnClickBack undoes the muting, tells the other screens and
 * unloads the scene. The panels come from outside and are merely switched on here, except the
 * stage panel, which is also given its region and is hidden on each repaint. A first visit runs as
 * a chain from Step1 to Step3 and leaves by the same back button.
 */
#include "battle_menus/map/map_controller.h"

#include "battle/common/audio_manager.h"
#include "battle/data/stage_datas.h"
#include "battle/rules/reward_helper.h"
#include "battle_menus/map_scene.h"
#include "battle_menus/stages/stage_panel.h"
#include "battle_menus/stages/stage_rules.h"
#include "core/ads/ads_manager.h"
#include "core/defs/string_define.h"
#include "core/effects/pool_manager.h"
#include "core/events/game_events.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/scene_manager.h"
#include "merge/enemies/enemy_manager.h"
#include "merge/hud/ui_manager.h"
#include "merge/tutorial/typewriter.h"
#include "platform/format.h"

namespace battle {
namespace {

using Pawlind::EventID;
using Pawlind::Events;

void ShowBoardEffects(bool show) {
    if (const auto* pools = Pawlind::PoolManager::Instance()) pools->GetNode().SetActive(show);
}

// OnShow calls this with true and OnClickBack with false; another way out of the map would have to
// do the same, or the merge game would stay muted.
void QuietMergeGame(bool quiet) {
    if (auto* ads = Pawlind::AdsManager::Instance()) ads->onInterestial = !quiet;
    if (auto* sound = Pawlind::SoundManager::Instance()) sound->MuteMainGame(quiet);
}

// With region 2 current, 0 and 1 are passed, and 3 and 4 are locked. A current number past the
// last region makes them all passed.
RegionState StateOf(int region, int current) {
    if (region == current) return RegionState::Current;
    return region < current ? RegionState::Passed : RegionState::Locked;
}

}  // namespace

void MapController::OnCreate() {
    _view.back->clicked.Connect(*this, OnClickBack);
    _view.shop->clicked.Connect(*this, [this] { OnClickShop(); });
    _view.rewards->clicked.Connect(*this, [this] { OnClickChapterRewardBtn(); });
    _view.beasts->clicked.Connect(*this, [this] { OnClickListMonster(); });
    _view.fakeLevel->clicked.Connect(*this, [this] { OnClickLevlFake(); });
    for (const auto& model : _view.regions) {
        model->Button().clicked.Connect(*this, [this, model] { OnClickRegion(*model); });
    }
}

void MapController::OnShow() {
    ShowRegions();
    QuietMergeGame(true);
    AudioManager::Instance().StartCrush();
}

void MapController::ShowRegions() const {
    _view.redDotIcon->SetActive(RewardHelper::CheckHasChapterRewards());
    const int current = StageRules::CurrentRegion();
    for (const auto& model : _view.regions) {
        model->Show(StateOf(model->region, current), GetStatStar(model->region));
        // Once progress is past the last region no model matches, and the arrow and the cloud stay
        // as they were.
        if (model->region == current) MarkCurrent(*model);
    }
    _view.panels.stagePanel->GetNode().SetActive(false);
}

void MapController::MarkCurrent(const RegionModel& current) const {
    _view.arrowHere->SetPosition(current.GetNode().Position());
    // Regions 0 to 2 fall in area 0 and 3 to 5 in area 1; at() throws if the layout has no such
    // area.
    _view.cloud->SetParent(*_view.areas.at(static_cast<std::size_t>(current.region / kRegionsPerArea)));
    _view.cloud->SetLocalPosition({}).SetActive(true);
}

std::string MapController::GetStatStar(int region) {
    return fmt::format("{}/{}", RewardHelper::GetTotalStarOfChapter(region),
                       kStagesPerChapter * StageRules::kMaxStars);
}

void MapController::OnClickRegion(int region) const {
    // Works because the layout adds the regions in the order of their numbers, so a number is also
    // an index.
    OnClickRegion(*_view.regions.at(static_cast<std::size_t>(region)));
}

void MapController::OnClickRegion(const RegionModel& model) const {
    _view.panels.stagePanel->GetNode().SetActive(true);
    _view.panels.stagePanel->Init(model.region);
    // The effects stay off when the stage panel closes on a repaint; OnClickBack brings them back.
    ShowBoardEffects(false);
}

void MapController::OnClickShop() const {
    _view.panels.shopPanel->SetActive(true);
}

void MapController::OnClickChapterRewardBtn() const {
    _view.panels.chapterRewardPanel->SetActive(true);
}

void MapController::OnClickListMonster() const {
    _view.panels.listMonsterPanel->SetActive(true);
}

void MapController::OnClickBack() {
    ShowBoardEffects(true);
    QuietMergeGame(false);
    AudioManager::Instance().StopAll();
    // Both events go out before the scene is unloaded; SelectBattleController answers BackFromMap
    // by refreshing its red dot. This function is static and reads nothing of the controller, so
    // the lines after Unload do not depend on it.
    Events().Post(EventID::BackToMonsterList);
    Events().Post(EventID::BackFromMap);
    engine::Scenes().Unload(kMapScene);

    const auto* hud = Pawlind::UIManager::Instance();
    auto* enemies = Pawlind::EnemyManager::Instance();
    if (hud && hud->shouldLoadEnemy && enemies) enemies->BackFromMap();
}

void MapController::Step1() {
    _view.message->Say(Pawlind::StringDefine::MGS_1, [this] { Step2(); });
}

void MapController::Step2() {
    _view.message->Say(Pawlind::StringDefine::MGS_2, [this] { Step3(); });
}

void MapController::Step3() const {
    _view.message->Hide();
    _view.fakeLevel->GetNode().SetActive(true);
}

void MapController::OnClickLevlFake() const {
    // Posted first, because the click sent next runs OnClickBack, which unloads the scene.
    Events().Post(EventID::OnDoneTutMap);
    _view.back->clicked.Emit();
}

}  // namespace battle
