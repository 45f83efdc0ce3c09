/*
 * Runs a cell of the battle row: while it holds a cat and the row stands still, time adds up, and
 * at each full interval the cat plays a strike and passes its damage and id to the registered
 * action. Events from outside set the two damage factors and say when the row moves. BeastItem
 * keeps what the cell holds; added here are the aura, the running, a save once a cat is shown and
 * a delayed damage tooltip.
 */
#include "merge/board/beast_battle.h"

#include <array>

#include "account/player_data_model.h"
#include "core/economy/utils.h"
#include "core/events/game_events.h"
#include "core/theme/palette.h"
#include "engine/figure/figure.h"
#include "engine/motion/animator.h"
#include "engine/render/image.h"
#include "merge/hud/ui_manager.h"
#include "platform/random.h"

namespace Pawlind {

namespace {

constexpr std::array kStrikes{"Whack A Mouse/Whack_A_Mouse_Left", "Whack A Mouse/Whack_A_Mouse_Middle",
                              "Whack A Mouse/Whack_A_Mouse_Right"};
constexpr std::array kAuras{theme::kHoney, theme::kSky, theme::kBerry, theme::kWhite, theme::kPlum};
constexpr float kStrikeSeconds = 1;
// Long enough that the tooltip does not flash at the start of every drag.
constexpr float kTooltipDelay = 0.15F;

}  // namespace

void BeastBattle::OnCreate() {
    CatFigure().SetAnimation(0, kIdleAnimation, true);
    // The value must have been put into the std::any as exactly an int, and as a bool for the move
    // below; any_cast throws on another type.
    Events().Register(EventID::OnBoostDPS, *this,
                      [this](const std::any& factor) { _paidFactor = std::any_cast<int>(factor); });
    Events().Register(EventID::OnBoostDpsFree, *this,
                      [this](const std::any& factor) { _freeFactor = std::any_cast<int>(factor); });
    Events().Register(EventID::OnBeastBattleMove, *this,
                      [this](const std::any& moving) { OnBeastBattleMove(std::any_cast<bool>(moving)); });
}

void BeastBattle::SetBeast(const BeastData& cat) {
    BeastItem::SetBeast(cat);
    // A row that is filled in one go must not strike in step.
    _timeCountAttack = _timeCountAttack == 0 ? platform::RandomFloat(-0.5F, 1) : 0;
    // The ids take turns through the five colours: id 7 gets the one at index 2.
    _extras.aura->SetColor(kAuras.at(cat.ID % kAuras.size()));
    // A cat that is set down while the row moves has to run like the others.
    if (_stopAttack) {
        BeastMove();
    } else {
        CatFigure().SetAnimation(0, kIdleAnimation, true);
    }
}

// By the end of the frame the cat has left the cell it came from, so the save holds it once.
void BeastBattle::OnCatShown() {
    account::PlayerDataModel::GetInstance().SaveData();
}

void BeastBattle::OnLookChanged(bool catIsSeen) {
    _extras.aura->GetNode().SetActive(catIsSeen);
}

platform::BigInt BeastBattle::MyDPS() const {
    if (!GetData()) return {};
    // The factors multiply: a paid 2 and a free 3 give six times the damage.
    return Utils::GetDameByLevelAndAscend(GetData()->Level) * _paidFactor * _freeFactor;
}

platform::BigInt BeastBattle::RootDPS() const {
    return GetData() ? Utils::GetDameByLevel(GetData()->Level) : platform::BigInt();
}

void BeastBattle::CallBackAfterMove() {
    // The cat that ran here was dragged off, so the figure must not go on running for the next
    // one. If the cell got another cat in exchange, SetBeast has chosen its animation.
    if (_stopAttack && !GetData()) CatFigure().SetAnimation(0, kIdleAnimation, true);
}

void BeastBattle::OnFrame() {
    if (!GetData() || _stopAttack) return;
    _timeCountAttack += engine::DeltaTime();
    if (BoardRules::HasElapsed(_timeCountAttack, kStrikeSeconds)) Strike();
}

void BeastBattle::Strike() {
    // Set to 0 rather than lowered by the interval, so a long frame brings one strike and not
    // several.
    _timeCountAttack = 0;
    _extras.animator->Play(kAttackTrigger);
    CatFigure().SetAnimation(0, kStrikes.at(platform::RandomInt(0, kStrikes.size())), false);
    // Queued behind the strike, which does not loop.
    CatFigure().AddAnimation(0, kIdleAnimation, true);
    if (_actionAttack) _actionAttack(MyDPS(), GetData()->ID);
}

void BeastBattle::OnBeastBattleMove(bool moving) {
    _stopAttack = moving;
    // The random delay keeps the cats from breaking into a run in step. When the row stops,
    // nothing changes here: the next strike replaces the running and queues the idle animation.
    if (moving && GetData()) After(platform::RandomFloat(0, 0.5F), [this] { BeastMove(); });
}

void BeastBattle::BeastMove() const {
    CatFigure().SetAnimation(0, "Run", true);
}

void BeastBattle::OnHandDownBeast(const engine::Pointer& pointer) {
    BeastItem::OnHandDownBeast(pointer);
    _tooltipDelay = After(kTooltipDelay, [this] { ShowDPS(); });
}

void BeastBattle::OnHandleUpBeast(const engine::Pointer& pointer) {
    HideDPS();
    BeastItem::OnHandleUpBeast(pointer);
}

void BeastBattle::ShowDPS() const {
    // Checked when the delay is over, as the cat may have left the cell by then.
    if (GetData()) UIManager::Instance()->ShowTooltipBeastDPS(MyDPS(), MyIndex(), GetPositionSlot());
}

void BeastBattle::HideDPS() const {
    // Without this, a tooltip still waiting would appear after the finger has gone or the drag has
    // begun.
    _tooltipDelay.Stop();
    UIManager::Instance()->HideTooltipBeastDPS();
}

void BeastBattle::ShowTipUnlock() const {
    if (BoardRules::IsLocked(GetRow(), 0))
        UIManager::Instance()->ShowTipUnlockSlot(false, 0, GetPositionSlot());
}

}  // namespace Pawlind
