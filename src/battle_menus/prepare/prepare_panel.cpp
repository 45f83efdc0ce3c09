/*
 * Runs the panel shown before a battle. Showing it slides both sides in and calls Refresh, which
 * redraws everything from PlayerData; switching or editing the team ends in Refresh too, so the
 * panel keeps no copy of the team. Starting the battle loads its scene over this one and hides the
 * panel shortly after.
 */
#include "battle_menus/prepare/prepare_panel.h"

#include "battle/common/helper.h"
#include "battle/rules/level_helper.h"
#include "battle/save/player_data.h"
#include "battle/scene/battle_scene.h"
#include "battle_menus/dialogs/dialogs.h"
#include "battle_menus/map/region_art.h"
#include "battle_menus/prepare/prepare_item_view.h"
#include "battle_menus/stages/stage_rules.h"
#include "core/events/game_events.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/scene/scene_manager.h"
#include "platform/format.h"
#include "platform/numbers.h"

namespace battle {
namespace {

constexpr float kSlideSeconds = 0.35f;
constexpr float kRunOffSeconds = 0.1f;

// An empty team gives the text of a zero sum.
std::string PowerText(const BeastTeam& team) {
    BigInt sum;
    for (const BeastRecord& beast : team) sum += StageRules::Power(*beast);
    return Helper::FormatNumber(sum);
}

}  // namespace

void PreparePanel::OnCreate() {
    _view.back->clicked.Connect(*this, [this] { GetNode().SetActive(false); });
    _view.prevTeamBtn->clicked.Connect(*this, [this] { OnclickPrevTeamBtn(); });
    _view.nextTeamBtn->clicked.Connect(*this, [this] { OnclickNextTeamBtn(); });
    _view.editTeamBtn->clicked.Connect(*this, [this] { OnClickEditTeam(); });
    _view.battleBtn->clicked.Connect(*this, [this] { OnClickBattle(); });
    // Editing can change the members while the team's number stays the same, so the panel has to
    // be redrawn on this event.
    Pawlind::Events().Register(Pawlind::EventID::OnConfirmEditTeam, *this, [this] { ConfirmEditTeam(); });
}

void PreparePanel::OnShow() {
    SlideIn(_view.enemy);
    SlideIn(_view.mine);
    Refresh(PlayerData::instance().CurrentTeam());
}

void PreparePanel::ConfirmEditTeam() const {
    Refresh(PlayerData::instance().CurrentTeam());
}

void PreparePanel::SlideIn(const Side& side) const {
    // Stops a slide still running from an earlier showing, which would otherwise go on moving the
    // same node.
    engine::KillTweens(*side.rect);
    // Both sides start at the versus icon and part from there, each to its own `place`. OutBack
    // carries them a little too far before they settle.
    side.rect->SetLocalPosition(_view.vs->LocalPosition());
    TweenLocalPosition(*side.rect, side.place, kSlideSeconds).SetEase(engine::Ease::OutBack);
}

void PreparePanel::Refresh(int team) const {
    PlayerData& player = PlayerData::instance();
    _view.title->SetText(fmt::format("Stage {}", player.CurStage));
    _view.backdrop->SetPicture(RegionArt::Backdrop(StageRules::RegionOf(player.CurStage)));

    const BeastTeam enemies = LevelHelper::GetStageEnemies(player.CurStage);
    ShowEnemies(*_view.enemy.container, enemies);
    _view.enemy.powerTxt->SetText(PowerText(enemies));

    const BeastTeam members = player.GetBeastPlayerTeam(team);
    ShowMembers(*_view.mine.container, members, player.OpenSlotAmount());
    _view.mine.powerTxt->SetText(PowerText(members));

    _view.teamNameTxt->SetText(fmt::format("Team {}", team));
    // Teams count from 1, so team 1 has none before it.
    _view.prevTeamBtn->SetInteractable(team > 1 && player.FindTeam(team - 1));
    // Adding 1 to the largest int would overflow, which is undefined, so the sum stops at the
    // limit instead.
    _view.nextTeamBtn->SetInteractable(player.FindTeam(platform::SaturatingAdd(team, 1)) != nullptr);
}

// Relies on Refresh, which leaves an arrow enabled only if FindTeam knows the neighbour on that
// side. The signal comes last, so its listeners find the new team saved and drawn.
void PreparePanel::SwitchTeam(int step) const {
    PlayerData& player = PlayerData::instance();
    player.SetCurrentTeam(player.CurrentTeam() + step);
    Refresh(player.CurrentTeam());
    teamSwitched.Emit();
}

// An empty team stops here, before anything is loaded, and the panel stays open behind the notice.
bool PreparePanel::OnClickBattle() {
    if (PlayerData::instance().GetCurTeam().empty()) {
        _view.confirmDialog->Show("No monster", "No monster in team");
        return false;
    }
    engine::Scenes().Load(kBattleScene, engine::LoadMode::Additive);
    // The additive load leaves this scene in place, so the panel has to hide itself. It waits 0.1
    // seconds first and does not vanish at the tap.
    StartRoutine(RunOff());
    return true;
}

engine::Routine PreparePanel::RunOff() {
    co_await engine::Seconds(kRunOffSeconds);
    GetNode().SetActive(false);
}

}  // namespace battle
