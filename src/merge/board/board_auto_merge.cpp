/*
 * Merges equal cats without dragging, either once for a medal or repeatedly while a boost runs.
 * The button, the start or end of a boost and the per-frame check all start the same routine, and
 * _autoMerge with IsAutoMergeBusy keeps a second one from starting beside it. The routine reads
 * the boost flag again after each pause, so ending a boost midway takes effect there.
 */
#include <bitset>

#include "core/defs/config.h"
#include "core/defs/string_define.h"
#include "core/economy/utils.h"
#include "core/store/player_prefs_helper.h"
#include "merge/board/beast_item.h"
#include "merge/board/game_manager.h"
#include "merge/hud/ui_manager.h"

namespace Pawlind {

namespace {

constexpr float kPauseSeconds = 0.7F;
// While a boost runs, a pair may lie this long before it is merged.
constexpr float kBoostPatienceSeconds = 1.5F;

// Compares the table entries by address, so two empty cells are no pair, and two last cats are
// none either because nothing follows them.
bool IsPair(const BeastItem& a, const BeastItem& b) {
    const BeastData* cat = a.GetData();
    return cat && cat == b.GetData() && cat->ID < Config::MAX_BEAST;
}

}  // namespace

bool GameManager::OnClickAutoMerge() {
    // A medal must be held even during a boost, although the routine then charges nothing.
    if (IsAutoMergeBusy() || _totalAutoMerge <= 0) return false;
    _autoMerge = StartRoutine(AutoMerge(!_isBoostAutoMerge));
    return true;
}

void GameManager::BoostAutoMerge(bool isAuto) {
    _isBoostAutoMerge = isAuto;
    // Ending a boost while idle comes through here too: the routine skips its loop and goes
    // straight to the free whole pass.
    if (!IsAutoMergeBusy() && CanAutoMerge()) _autoMerge = StartRoutine(AutoMerge(false));
}

void GameManager::RunBoostMerge() {
    if (!_isBoostAutoMerge || IsAutoMergeBusy() || !CanAutoMerge()) return;
    _timeBoostMerge += engine::DeltaTime();
    if (_timeBoostMerge <= kBoostPatienceSeconds) return;
    _timeBoostMerge = 0;
    _autoMerge = StartRoutine(AutoMerge(false));
}

// A boost merges pair by pair, and leaves with one whole pass like the button's, but for free.
engine::Routine GameManager::AutoMerge(bool costsMedal) {
    while (_isBoostAutoMerge && MergePairs(true)) co_await engine::Seconds(kPauseSeconds);
    if (!_isBoostAutoMerge) {
        MergePairs(false);
        if (costsMedal) {
            // Counts from the current balance and stops at zero: 3 leaves 2, and both 1 and 0
            // leave 0.
            _totalAutoMerge = std::max(Utils::GetMedalMerge(), 1) - 1;
            PlayerPrefsHelper::SetInt(StringDefine::AUTO_MERGE, _totalAutoMerge);
        }
        co_await engine::Seconds(kPauseSeconds);
    }
    SetActiveAutoMerge(false);
    UIManager::Instance()->CheckInteracBtnSpawn();
}

bool GameManager::MergePairs(bool onlyFirst) const {
    const Cells& cells = _view.mergeCells;
    bool merged = false;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        for (std::size_t j = i + 1; j < cells.size(); ++j) {
            // Both cells are read afresh here, so after a merge cell i goes on looking for
            // partners with whatever cat it then holds. Earlier cells are not revisited in this
            // pass.
            if (!IsPair(*cells[i], *cells[j])) continue;
            cells[j]->SetEmptySlot();
            cells[i]->OnUpgradeBeast();
            if (onlyFirst) return true;
            merged = true;
        }
    }
    return merged;
}

bool GameManager::CanAutoMerge() const {
    std::bitset<Config::MAX_BEAST> seen;
    for (const auto& cell : _view.mergeCells) {
        const BeastData* cat = cell->GetData();
        // The last cat cannot merge, and its id would lie one past the end of the bitset.
        if (!cat || cat->ID == Config::MAX_BEAST) continue;
        if (seen[cat->ID]) return true;
        seen[cat->ID] = true;
    }
    return false;
}

void GameManager::SetActiveAutoMerge(bool canUse) const {
    UIManager::Instance()->SetActiveAutoMerge(canUse || CanAutoMerge(), _totalAutoMerge, false);
}

void GameManager::OnUpdateAutoMergeMedal() {
    _totalAutoMerge = Utils::GetMedalMerge();
    SetActiveAutoMerge(false);
}

}  // namespace Pawlind
