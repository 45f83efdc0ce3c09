/*
 * Keeps a price tag on the row's next locked cell and sells that cell. A click asks BoardRules for
 * the cell and its price, checks the balance and opens a question; confirming it runs Buy, which
 * checks the lock and the balance again, takes the gems, unlocks the cell and moves the tag on
 * through CheckUnlock. Nothing is remembered between those steps but what the question's callback
 * carries.
 */
#include "merge/board/cell_unlocks.h"

#include "core/defs/string_define.h"
#include "core/economy/utils.h"
#include "core/screens/screen_manager.h"
#include "core/store/player_prefs_helper.h"
#include "engine/render/text.h"
#include "merge/board/beast_item.h"
#include "merge/hud/ui_manager.h"
#include "platform/log.h"

namespace Pawlind {

using BoardRules::Row;

namespace {

constexpr int kUnlockQuestion = 0;

// Tells the player when the gems do not reach.
bool CanPay(int price) {
    if (Utils::GetCurrentRubyMoney() >= price) return true;
    ScreenManager::Instance()->ShowNoti(
        platform::Format("You need <color=red>{0}</color> gems to unlock this slot", price));
    return false;
}

}  // namespace

void CellUnlocks::OnCreate() {
    _view.marker->clicked.Connect(*this, &CellUnlocks::OnClickUnlock);
}

void CellUnlocks::CheckUnlock() const {
    const std::optional<int> slot = BoardRules::NextLockedCell(_row);
    engine::Node& marker = _view.marker->GetNode().SetActive(slot.has_value());
    if (!slot) return;
    marker.SetPosition(_view.cells.at(*slot)->GetPositionSlot());
    _view.price->SetText(std::to_string(BoardRules::UnlockPrice(_row, *slot)));
}

void CellUnlocks::OnClickUnlock() {
    const std::optional<int> next = BoardRules::NextLockedCell(_row);
    if (!next) return;
    const int slot = *next;
    if (_row == Row::Merge) platform::LogInfo("Click Unlock Traning : {}", slot);
    const int price = BoardRules::UnlockPrice(_row, slot);
    if (!CanPay(price)) return;
    // The callback carries the slot and price of the click, so the player pays the price that the
    // question showed.
    ScreenManager::Instance()->ShowConfirm(
        kUnlockQuestion, platform::Format("Confirm open slot width <color=green>{0}</color> Gem", price),
        engine::Owned(*this, [this, slot, price] { Buy(slot, price); }));
}

// The balance may have changed while the question was open.
void CellUnlocks::Buy(int slot, int price) const {
    // A cell opened in the meantime is no longer locked, so confirming twice charges once.
    if (!BoardRules::IsLocked(_row, slot) || !CanPay(price)) return;
    if (_row == Row::Battle) {
        Utils::AddRubyCoin(-price);
    } else {
        // Merge cells do not count towards the mission of spending gems.
        PlayerPrefsHelper::AddInt(StringDefine::MONEY_GEM, -price);
    }
    // The cell must be unlocked before CheckUnlock runs, or the tag would be put back on the cell
    // just sold.
    BoardRules::Unlock(_row, slot);
    _view.cells.at(slot)->SetStateSlot(true);
    UIManager::Instance()->UpdateMoneyRuby();
    CheckUnlock();
    ScreenManager::Instance()->ShowNoti(_row == Row::Merge ? "You just open slot beast tranning !!"
                                                           : "You just open slot beast Battle !!");
}

}  // namespace Pawlind
