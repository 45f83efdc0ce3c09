/*
 * Brings new cats onto the merge area, by egg timer, by purchase or as gifts. Eggs and purchases
 * land at once in the first free cell, while gifts wait in _listGift until StartNextGift reserves
 * a cell and SpawnBeastAtSlot fills it on arrival. FirstFreeCell passes over reserved cells, which
 * keeps the two ways from claiming the same one. The timer, the speed boosts and the boosted spawn
 * cat also live here, with the stored levels as the base they are worked out from.
 */
#include <algorithm>

#include "core/defs/config.h"
#include "core/defs/string_define.h"
#include "core/sound/sound_manager.h"
#include "core/store/player_prefs_helper.h"
#include "engine/render/image.h"
#include "merge/board/beast_item.h"
#include "merge/board/game_manager.h"
#include "merge/egg/button_spawn_beast.h"
#include "merge/hud/ui_manager.h"
#include "platform/numbers.h"

namespace Pawlind {

using namespace StringDefine;

namespace {

int CapCat(int id) {
    return std::clamp(id, 0, Config::MAX_BEAST);
}

}  // namespace

void GameManager::RunEgg() {
    if (!isFirstTime) {
        _timeCountSpawnBeast += engine::DeltaTime();
        timeCountVideo += engine::DeltaTime();
    }
    // On a full board the spawn fails and the count is not reset, so it is tried again in the next
    // frame and the egg lands as soon as a cell is free.
    if (_timeCountSpawnBeast >= _timeSpawnBeast) {
        SpawnBeastFullTime(false);
    } else {
        _view.eggProgress->SetFillAmount(_timeCountSpawnBeast / _timeSpawnBeast);
    }
}

BeastItem* GameManager::FirstFreeCell() const {
    for (const auto& cell : _view.mergeCells) {
        // No cat is not enough: a gift may already be on its way to this cell.
        if (!cell->GetData() && cell->IsUsable() && !CheckMarkSlot(cell->MyIndex())) return cell.Get();
    }
    return nullptr;
}

void GameManager::SpawnBeastFullTime(bool isBuy, const std::function<void()>& buyDone) {
    BeastItem* cell = FirstFreeCell();
    _hasFullCat = cell == nullptr;
    if (!cell) return;
    _timeCountTutorial = 0;

    if (ButtonSpawnBeast* button = ButtonSpawnBeast::Instance()) button->BreakEgg(cell->GetPositionBeast());
    cell->SpawnBeast(*GetBeast(_currentIDBeast));
    SetActiveAutoMerge(false);
    if (!isBuy) {
        // Just the timer's own egg restarts the count; a bought cat leaves the progress as it was.
        _timeCountSpawnBeast = 0;
    } else if (buyDone) {
        // Reached after the cat has its cell. On a full board the callback does not run, so the
        // caller can tie the payment to it.
        buyDone();
    }
    spawned.Emit(isBuy);
    PlaySound(SOUND::BEAST_SPAM);

    // The bonus goes through the gift queue, so it waits if this cat took the last cell.
    if (BoardRules::RollBonus(LEVEL_DOUBLE_SPAWN)) {
        AddGift(_currentIDBeast);
        ReadySpawnGift();
        UIManager::Instance()->ShowNotify("Bonus 1 Cat");
    }
}

void GameManager::UpgradeBeast(int id, bool isBuy) {
    const BeastData& bought = *GetBeast(CapCat(id));
    // With cat 10 bought and a boost of 2, eggs give cat 12, or the last cat if that is lower. The
    // saturating sum keeps a huge boost from overflowing before the clamp.
    _currentIDBeast = CapCat(platform::SaturatingAdd(bought.ID, _boostSpawnLevel));
    UIManager::Instance()->SetPriceBeast(*GetBeast(_currentIDBeast));
    if (!isBuy) return;
    for (const Cells* cells : {&_view.battleCells, &_view.mergeCells}) {
        for (const auto& cell : *cells) {
            // Raises weaker cats to the bought one, not to the boosted one, and leaves stronger
            // cats and empty cells alone.
            if (cell->GetData() && cell->GetData()->ID < bought.ID) cell->SetBeast(bought);
        }
    }
}

void GameManager::OnBoostHigherLevel(int levels) {
    _boostSpawnLevel = levels;
    // Starts from the stored level, so a new boost replaces the former one instead of adding to
    // it, and 0 ends it.
    UpgradeBeast(BoardRules::StoredSpawnCat(), false);
}

void GameManager::UpgradeTimeSpam(int level) {
    _timeSpawnBeast = BoardRules::EggInterval(level) * _timeTimeboost;
}

void GameManager::BoostTimeSpawn(float factor) {
    // A stored boost may hold any percentage, and the interval must stay above nothing.
    constexpr float kFastest = 0.01F;
    // NaN fails the comparison and becomes 0.01, and a factor above 1 counts as 1, so a boost
    // cannot slow the eggs.
    factor = factor > kFastest ? std::min(factor, 1.F) : kFastest;
    // Boosts multiply: two of 0.5 give 0.25. The product is kept apart from the interval so that
    // UpgradeTimeSpam can apply it to a new speed level.
    _timeTimeboost *= factor;
    _timeSpawnBeast *= factor;
}

void GameManager::EndBoostTimeSpawn() {
    EndBoostFreeTimeSpawn();
    for (const BOOST boost : {BOOST::SPAWN_FASTER_1, BOOST::SPAWN_FASTER_2, BOOST::SPAWN_FASTER_3}) {
        // A factor of 1 changes nothing, so a later read of these keys brings no ended boost back.
        PlayerPrefsHelper::SetFloat(Key(TIME_BOOST, boost), 1);
    }
}

void GameManager::EndBoostFreeTimeSpawn() {
    _timeTimeboost = 1;
    UpgradeTimeSpam(BoardRules::StoredSpawnSpeed());
}

void GameManager::AddGift(int id) {
    // NULL_CELL stands for no reservation yet, so it must not equal a cell's index, or
    // CheckMarkSlot would take that cell for reserved.
    _listGift.push_back({.Slot = NULL_CELL, .ID = CapCat(id)});
    StoreGifts();
}

std::vector<int> GameManager::GiftIds() const {
    std::vector<int> ids;
    ids.reserve(_listGift.size());
    for (const GiftBeast& gift : _listGift) ids.push_back(gift.ID);
    return ids;
}

// Each cat is paid for before it lands, so the queue is kept with the rest of the board.
void GameManager::StoreGifts() const {
    BoardRules::StoreGifts(GiftIds());
}

// The cats that were on their way when the game was left start their way again.
void GameManager::RestoreGifts() {
    // Slots are not restored, so these cats look for a free cell anew.
    for (const int id : BoardRules::FoldedGifts(BoardRules::StoredGifts()))
        _listGift.push_back({.Slot = NULL_CELL, .ID = CapCat(id)});
    ReadySpawnGift();
}

bool GameManager::CheckMarkSlot(int index) const {
    return std::ranges::find(_listGift, index, &GiftBeast::Slot) != _listGift.end();
}

bool GameManager::StartNextGift() {
    if (!_checkGiftBeast) return false;
    const auto gift = std::ranges::find(_listGift, false, &GiftBeast::IsSpawn);
    // The flag goes down when no gift is left waiting. With a gift waiting but no cell free it
    // stays up, and a later call tries again.
    _checkGiftBeast = gift != _listGift.end();
    const BeastItem* cell = _checkGiftBeast ? FirstFreeCell() : nullptr;
    if (!cell) return false;
    // Reserves the cell before the flight begins, so no egg or other gift takes it meanwhile.
    gift->Slot = cell->MyIndex();
    gift->IsSpawn = true;
    UIManager::Instance()->ShowGiftBeast(cell->GetPositionSlot(), cell->MyIndex(), gift->ID);
    return true;
}

void GameManager::SpawnBeastAtSlot(int id, int index) {
    const auto gift = std::ranges::find_if(
        _listGift, [id, index](const GiftBeast& queued) { return queued.ID == id && queued.Slot == index; });
    // Id and slot must both match a queued gift, so a second arrival of the same one does nothing.
    if (gift == _listGift.end()) return;
    _listGift.erase(gift);
    _view.mergeCells.at(index)->SpawnBeast(*GetBeast(id));
    // Written after the cell has its cat, so the stored queue names the gift until then.
    StoreGifts();
    SetActiveAutoMerge(false);
    if (_listGift.empty()) _checkGiftBeast = false;
}

}  // namespace Pawlind
