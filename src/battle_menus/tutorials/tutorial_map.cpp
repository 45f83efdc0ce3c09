#include "battle_menus/tutorials/tutorial_map.h"

#include <array>

#include "battle/save/crush_string_helper.h"
#include "battle/save/player_data.h"
#include "battle_menus/beasts/beast_growth.h"
#include "battle_menus/map/map_controller.h"
#include "battle_menus/prepare/prepare_panel.h"
#include "battle_menus/shop/fortune_chest_panel.h"
#include "battle_menus/shop/shop_panel.h"
#include "battle_menus/shop/shop_rules.h"
#include "battle_menus/stages/stage_panel.h"
#include "battle_menus/team/beast_action_dialog.h"
#include "battle_menus/team/team_build_panel.h"
#include "core/events/game_events.h"
#include "core/store/player_prefs_helper.h"
#include "core/theme/basics.h"
#include "engine/ui/input.h"

namespace battle {
namespace {

using engine::Node;
using Pawlind::PlayerPrefsHelper;

// The lesson started last, as the store has it.
enum class Lesson { None, First, Second };

constexpr int kSortingOrder = 1000;
constexpr int kPremiumChest = 1;
constexpr float kStartDelay = 0.5f;
constexpr float kShopPoll = 0.3f;
constexpr float kPoll = 0.2f;
// The hand taps beside "Tap to continue", clear of the card and its caption.
constexpr engine::Vec2 kRevealTap{180, -750};
constexpr std::array kTargetLevels{10, 5};

Lesson StartedLesson() {
    return static_cast<Lesson>(PlayerPrefsHelper::GetInt(CrushStringHelper::TutMap));
}

void Start(Lesson lesson) {
    PlayerPrefsHelper::SetInt(CrushStringHelper::TutMap, static_cast<int>(lesson));
}

bool HasFreeChest() {
    const MyShop shop = ShopRules::OpenToday();
    return ShopRules::GetMyStock(shop, ChestType::Premium) >
           ShopRules::GetUseAmount(shop, ChestType::Premium);
}

}  // namespace

void TutorialMap::OnCreate() {
    Pawlind::Events().Register(Pawlind::EventID::OnClickReceiveShopTut, *this,
                               [this] { ClickCloseShopPanel(); });
    _panels.stages->listed.Connect(*this, &TutorialMap::OnStagesListed);
    engine::PerGame<engine::Input>().pressedOn.Connect(*this, [this](const Node* pressed) {
        if (!_offeringRematch || pressed == &Overlay().btnAction->GetNode()) return;
        _offeringRematch = false;
        Finish();
    });
}

void TutorialMap::OnShow() {
    if (StartedLesson() != Lesson::None) return;
    Start(Lesson::First);
    Overlay().guard->SetActive(true);
    After(kStartDelay, [this] { OnClickShopBtn(); });
}

// The focus moves on at the reveal's first tap, so it stands aside for as long as there is more to reveal.
void TutorialMap::OnFrame() {
    const bool aside = _panels.reveal->IsShown() && Overlay().guard->IsActive();
    GetNode().SetIgnoresPointer(aside).SetAlpha(aside ? 0 : 1);
}

// The list is rebuilt after every battle.
void TutorialMap::OnStagesListed(int lastStage) {
    const bool afterFirstBattle = std::exchange(_inFirstBattle, false);
    if (lastStage == 2 && StartedLesson() == Lesson::First) {
        Start(Lesson::Second);
        OnClickJoinBattle(1);
    } else if (afterFirstBattle && lastStage == 1) {
        OfferRematch();
    }
}

// Points at the battle button again, but a press anywhere else ends the lesson.
void TutorialMap::OfferRematch() {
    _panels.stages->StartBattle(1);
    OnClickStartBattle();
    Overlay().guard->SetActive(false);
    _offeringRematch = true;
}

engine::Routine TutorialMap::Poll(float seconds, std::function<bool()> ready, Action step) {
    Overlay().guard->SetActive(true);
    do {
        co_await engine::Seconds(seconds);
    } while (!ready());
    step();
}

void TutorialMap::OnClickShopBtn() {
    ShowFocus(_panels.map->Widgets().shop->GetNode(), [this] {
        _panels.map->OnClickShop();
        const auto stocked = [this] { return static_cast<bool>(_panels.shop->premeiumChestBtn); };
        StartRoutine(Poll(kShopPoll, stocked, [this] { ClickPremiumChestBtn(); }));
    });
}

void TutorialMap::ClickPremiumChestBtn() {
    // The main scene has a shop too, where the chest may have been opened already.
    if (!HasFreeChest()) return ClickCloseShopPanel();
    ShowFocus(_panels.shop->premeiumChestBtn->GetNode(), [this] {
        _panels.shop->TutorialBuy(kPremiumChest);
        Finish();
        ClickReceivePanel();
    });
}

void TutorialMap::ClickReceivePanel() const {
    HandTouch(_panels.reveal->LocalToWorld(kRevealTap));
}

void TutorialMap::ClickCloseShopPanel() {
    if (StartedLesson() != Lesson::First || !_panels.shop->GetNode().IsShown()) return;
    // A lesson left unfinished goes on after any chest, and this one hides the close button.
    _panels.shop->Widgets().fortuneChestPanel->OnClose();
    ShowFocus(_panels.shop->Widgets().closeBtn->GetNode(), [this] {
        _panels.shop->Close();
        ClickRegionBtn();
    });
}

void TutorialMap::ClickRegionBtn() {
    // The shop may have been opened from the monster list or the stage panel.
    _panels.map->Widgets().panels.listMonsterPanel->SetActive(false);
    _panels.map->ShowRegions();
    ShowFocus(_panels.map->Widgets().regions.front()->GetNode(), [this] {
        _panels.map->OnClickRegion(0);
        // Unless listing the stages has just started the second lesson.
        if (StartedLesson() == Lesson::First) OnClickJoinBattle(0);
    });
}

void TutorialMap::OnClickJoinBattle(int child) {
    const auto point = [this, child] {
        const Pawlind::UIButton* button = _panels.stages->GetBattleBtnTut(child);
        if (!button) return Finish();
        ShowFocus(button->GetNode(), [this, child] { PressBattleBtn(child); });
    };
    StartRoutine(Poll(
        kPoll, [this] { return _panels.stages->endRefresh; }, point));
}

void TutorialMap::PressBattleBtn(int child) {
    _panels.stages->OnClickBattleBtnTut(child);
    // With no ticket, a refill is on offer instead, and that is for the player to decide.
    if (!_panels.prepare->GetNode().IsShown()) return Finish();
    if (StartedLesson() == Lesson::Second) return OnClickEditTeam();
    OnClickStartBattle();
}

void TutorialMap::OnClickStartBattle() {
    ShowFocus(_panels.prepare->Widgets().battleBtn->GetNode(), [this] {
        _offeringRematch = false;
        _inFirstBattle = _panels.prepare->OnClickBattle() && StartedLesson() == Lesson::First;
        Finish();
    });
}

void TutorialMap::OnClickEditTeam() {
    ShowFocus(_panels.prepare->Widgets().editTeamBtn->GetNode(), [this] {
        _panels.prepare->OnClickEditTeam();
        OnClickBeastInTeam(0);
    });
}

void TutorialMap::OnClickBeastInTeam(int child) {
    _member = child;
    if (child >= std::ssize(kTargetLevels) || child >= std::ssize(PlayerData::instance().GetCurTeam()))
        return ClickConfirmBuildTeam();

    const auto open = [this] {
        _panels.editor->OnClickBeastInTeam(_member);
        const auto opened = [this] { return _panels.editor->Widgets().beastActionDialog->IsLive(); };
        StartRoutine(Poll(kPoll, opened, [this] { OnClickBeastInfoButton(); }));
    };
    const auto point = [this, open] {
        ShowFocus([this] { return _panels.editor->GetBeastInTeamPos(_member); }, open);
    };
    StartRoutine(Poll(
        kPoll, [this] { return _panels.editor->endRefreshBeastInTeam; }, point));
}

void TutorialMap::OnClickBeastInfoButton() {
    ShowFocus(_panels.editor->Widgets().beastActionDialog->Widgets().button2->GetNode(), [this] {
        _panels.editor->Widgets().beastActionDialog->Action2();
        OnClickLevelUp();
    });
}

void TutorialMap::OnClickLevelUp() {
    if (!NeedsLevel()) return OnCloseLevelUpPanel();
    ShowFocus(_panels.detail->Widgets().levelUpBtn->GetNode(), [this] {
        _panels.detail->LevelUp();
        if (NeedsLevel()) return RepeatStep();
        OnCloseLevelUpPanel();
    });
}

// Whether the member is short of its target, and the next level can be paid for.
bool TutorialMap::NeedsLevel() const {
    const BeastRecord& beast = _panels.detail->Beast();
    return beast && beast->curLevel < kTargetLevels.at(static_cast<std::size_t>(_member)) &&
           BeastGrowth::CanLevelUp(*beast);
}

void TutorialMap::OnCloseLevelUpPanel() {
    ShowFocus(_panels.detail->Widgets().closeBtn->GetNode(), [this] {
        _panels.detail->Close();
        OnClickBeastInTeam(_member + 1);
    });
}

void TutorialMap::ClickConfirmBuildTeam() {
    ShowFocus(_panels.editor->Widgets().confirmBtn->GetNode(), [this] {
        _panels.editor->Confirm2();
        OnClickStartBattle();
    });
}

TutorialMap& BuildTutorialMap(Node& parent, const TutorialMap::Panels& panels) {
    Node& root = Pawlind::theme::AddLayer(parent, "map_lesson").SetSortingOrder(kSortingOrder);
    root.Add<TutMap>();
    return root.Add<TutorialMap>(AddTutorialOverlay(root), panels);
}

}  // namespace battle
