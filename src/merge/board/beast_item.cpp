/*
 * Changes what a cell holds and keeps its look in line. A new cat or none goes through SetMyData,
 * which ends what was under way for the old cat and stores the new state; for a cat, a routine
 * then records it and makes it mergeable. RefreshLook draws the cell from its cat and flags, so a
 * change of those must be followed by a call to it. Presses, moves and releases are passed on to
 * the one drag object of the board.
 */
#include "merge/board/beast_item.h"

#include "core/defs/string_define.h"
#include "core/effects/pool_manager.h"
#include "core/screens/screen_manager.h"
#include "core/sound/sound_manager.h"
#include "core/store/player_prefs_helper.h"
#include "engine/figure/figure.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "merge/board/cat_drag.h"
#include "merge/board/game_manager.h"
#include "merge/board/owed_rewards.h"
#include "merge/hud/ui_manager.h"
#include "merge/merge_signals.h"

namespace Pawlind {

using namespace StringDefine;
using Store = PlayerPrefsHelper;

namespace {

constexpr engine::Color COLOR_FADE{1, 1, 1, 0.6F};
constexpr engine::Color COLOR_LIGHT{1, 1, 1, 1};
constexpr engine::Vec2 kEffectOffset{0, 0.3F};

GameManager& Board() {
    return *GameManager::Instance();
}

// A cat above the best there has been, before the last ascend too, is celebrated.
void RecordCat(int id) {
    // A negative stored value counts as 0, so from -1 a cat with id 1 is a step of 1 and not 2.
    const int highest = std::max(Store::GetInt(HIGHEST_LEVEL_BEAST), 0);
    if (id > highest && id > Store::GetInt(HIGHER_LV_BEAST_ASCEND)) {
        // More than 1 after a bonus level: a best of 7 followed by id 9 gives 2.
        Board().levelBeastDiff = id - highest;
        Store::SetInt(HIGHEST_LEVEL_BEAST, id);
        // A popup that is open already goes on to this cat by itself.
        ScreenManager* screens = ScreenManager::Instance();
        if (screens && !screens->IsOpen(SCREEN::NEW_BEAST)) {
            // Owed from the moment that the cat is stored as the best, so that no save holds one without
            // the other. One still owed from before the launch is shown first, and this one after it.
            if (!OwedRewards::StoredNewCat()) OwedRewards::OweNewCat({id, Board().levelBeastDiff});
            screens->ActiveScreen(SCREEN::NEW_BEAST);
        }
    }
    // Apart from the check above, since this value can rise with a cat that is not celebrated.
    if (Store::GetInt(CURRENT_SHOP_BEAST) < id) Store::SetInt(CURRENT_SHOP_BEAST, id);
}

}  // namespace

void BeastItem::SetStateSlot(bool open) {
    _open = open;
    RefreshLook();
}

void BeastItem::SetBeast(const BeastData& cat) {
    SetMyData(&cat);
    _arriving = false;
    // With no delay, the refresh below shows the cat at once, and the routine does the rest at the
    // end of the frame. If the cell changes before that, SetMyData stops the routine, so a cat
    // that is already gone is not recorded.
    _showing = StartRoutine(ShowBeastIconWhenSpawn(0));
    RefreshLook();
}

void BeastItem::SetEmptySlot() {
    SetMyData(nullptr);
    _canMerge = _arriving = _merging = false;
    RefreshLook();
}

void BeastItem::HideBeastIconWhenSpawn(float seconds) {
    // The cell must hold a cat by now, as the routine reads its id without a check.
    _arriving = true;
    _showing = StartRoutine(ShowBeastIconWhenSpawn(seconds));
    RefreshLook();
}

void BeastItem::SetMyData(const BeastData* cat) {
    // The drag, the waiting routine and the merge hint belong to the old cat, so they end before
    // it is replaced. A routine left running could find no cat to read.
    Board().Drag().LetGoOf(*this);
    _showing.Stop();
    OnActiveSuggestMerge(false);
    _item = cat;
    BoardRules::StoreCat(_row, _index, cat ? std::optional(cat->ID) : std::nullopt);
}

engine::Routine BeastItem::ShowBeastIconWhenSpawn(float hiddenSeconds) {
    if (hiddenSeconds > 0) co_await engine::Seconds(hiddenSeconds);
    co_await engine::EndOfFrame();
    RecordCat(_item->ID);
    _canMerge = true;
    // Cleared before the refresh, which would otherwise keep the cat hidden. Only a cat that was
    // kept out of sight bounces.
    if (std::exchange(_arriving, false)) Bounce();
    RefreshLook();
    OnCatShown();
}

void BeastItem::OnUpgradeBeast() {
    // Kept because SpawnBeast replaces the cat, while the effect still needs the id of the two
    // that merged.
    const int id = _item->ID;
    const BeastData* next = &Board().GetNextBeast(id);
    const BeastData& bonus = Board().GetNextBeast(next->ID);
    // At the last cat the bonus has no level to add, and says nothing.
    if (BoardRules::RollBonus(LEVEL_LEVEL_MERGE) && bonus.ID != next->ID) {
        next = &bonus;
        UIManager::Instance()->ShowNotify("Bonus 1 Level");
    }
    // Set before SpawnBeast, whose refresh would otherwise show the new cat beneath the effect.
    // The cell holds and stores that cat at once; only its look waits for FinishMerge.
    _merging = true;
    SpawnBeast(*next);
    UIManager::Instance()->ShowEffectMerge(GetPositionBeast() + kEffectOffset, id,
                                           engine::Owned(*this, [this] { FinishMerge(); }));
}

void BeastItem::FinishMerge() {
    _merging = false;
    RefreshLook();
    // The cell may have been emptied while the effect played. The sound, the money and the quest
    // are still due for the merge.
    if (_item) {
        Bounce();
        const engine::Vec2 at = GetPositionSlot();
        if (PoolManager* pools = PoolManager::Instance()) pools->PlayFXBeastMerge(_item->ID, at.x, at.y);
    }
    PlaySound(SOUND::BEAST_MERGE);
    UIManager::Instance()->AddMoneyMerge(1);
    ReportQuest(DailyQuest::Merge, Mission::ReachStar);
}

void BeastItem::RefreshLook() {
    const bool seen = _item && !_arriving && !_merging;
    const char* state = _open ? "open" : "locked";
    // During a merge the slot already looks taken, though its cat is hidden; while a cat is
    // arriving it still looks empty.
    _view.ImgSlot->SetPicture(_view.art + (seen || _merging ? "taken" : state));
    if (seen) _view.figure->SetSkin(_item->Character.skin);
    _view.TxtLevel->SetText(seen ? std::to_string(_item->Level) : "");
    _view.cat->SetActive(seen);
    _view.levelBadge->SetActive(seen);
    OnLookChanged(seen);
}

void BeastItem::Fade() const {
    _view.figure->SetColor(COLOR_FADE);
}

void BeastItem::ReSetDrag() const {
    _view.figure->SetColor(COLOR_LIGHT);
}

void BeastItem::Bounce() {
    // Two tweens at once would both set the scale.
    _scaling.Kill();
    // Squashed to 1.625 wide and 0.91 high, from where it springs back to 1.3 both ways.
    _view.cat->SetScale(engine::Vec2{1.25F, 0.7F} * kCatScale);
    _scaling = engine::TweenScale(*_view.cat, kCatScale, 0.25F).SetEase(engine::Ease::OutBack);
}

void BeastItem::Pop() {
    _scaling.Kill();
    _view.cat->SetScale(1.7F);
    // The tween ends at 1, below the resting scale, which is then set in one step.
    _scaling = engine::TweenScale(*_view.cat, 1, 0.25F).OnComplete(*this, [this] {
        _view.cat->SetScale(kCatScale);
    });
}

engine::Figure& BeastItem::CatFigure() const {
    return *_view.figure;
}

void BeastItem::OnHandDownBeast(const engine::Pointer& pointer) {
    if (!_open) ShowTipUnlock();
    // An empty cell starts no drag, because SetEmptySlot clears _canMerge.
    if (IsUsable() && _canMerge) Board().Drag().Begin(*this, pointer);
}

void BeastItem::OnDragBeast(const engine::Pointer& pointer) {
    // Also reached when the press began no drag, as in a locked cell, so Follow and Release have
    // to cope with that.
    Board().Drag().Follow(pointer);
}

void BeastItem::OnHandleUpBeast(const engine::Pointer& pointer) {
    HideTipUnlock();
    Board().Drag().Release(pointer);
}

void BeastItem::HideTipUnlock() {
    UIManager::Instance()->HideTipUnlockSlot();
}

}  // namespace Pawlind
