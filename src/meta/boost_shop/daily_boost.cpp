/*
 * Runs a card for a daily gift, either a time jump or a boost chest, and works out the cats that a
 * jump brings. The hours of the kind decide which it is: above 0 a jump, at 0 a chest. The count
 * lives in the store; a use takes one off it and then redraws the card or destroys it.
 */
#include "meta/boost_shop/daily_boost.h"

#include <algorithm>
#include <array>

#include "core/defs/string_define.h"
#include "core/economy/utils.h"
#include "core/events/game_events.h"
#include "core/store/player_prefs_helper.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "merge/board/board_rules.h"
#include "merge/board/game_manager.h"
#include "merge/boosts/boost_manager.h"
#include "merge/hud/ui_manager.h"
#include "meta/boost_shop/boost_screen.h"
#include "platform/numbers.h"
#include "platform/random.h"

namespace Pawlind {

using platform::Format;

namespace {

constexpr int kSecondsPerHour = 3600;

// A boost chest has none.
int HoursOf(EnumDefine::DailyBoost kind) {
    // Needs an entry for every kind, in the enum's order; at() throws for a kind past the last.
    return std::array{0, 2, 4, 8}.at(static_cast<std::size_t>(kind));
}

}  // namespace

std::vector<int> TimeJumpGifts(int seconds) {
    // A jump of 2 hours is 7200 seconds; with an egg every 10 seconds that makes 720 eggs for
    // MergedInto.
    const float eggs = static_cast<float>(seconds) / BoardRules::EggInterval(BoardRules::StoredSpawnSpeed());
    const int bestCat = PlayerPrefsHelper::GetInt(StringDefine::CURRENT_SHOP_BEAST, 1);
    return BoardRules::MergedInto(platform::RoundToInt(eggs), BoardRules::StoredSpawnCat(), bestCat);
}

int DailyBoost::StoredCount(EnumDefine::DailyBoost kind) {
    return PlayerPrefsHelper::GetInt(StringDefine::Key(StringDefine::DAILY_BOOST, kind));
}

void DailyBoost::OnCreate() {
    // Connected once; the kind is looked up at the click, so SetBoost may change it later.
    _view.use->clicked.Connect(*this, [this] {
        if (const int hours = HoursOf(_myBoostType); hours > 0) {
            OnClickTimeJump(hours);
        } else {
            OnClickBoostChest();
        }
    });
}

void DailyBoost::SetBoost(EnumDefine::DailyBoost bost, int quantity) {
    _myBoostType = bost;
    const int hours = HoursOf(bost);
    _view.quantity->SetText(Format("x{0}", quantity));
    _view.name->SetText(hours > 0 ? Format("Time Jump {0}h", hours) : "Boost Chest");
    _view.description->SetText(hours > 0 ? Format("Jump progress to next {0}h", hours)
                                         : "Received random boost");
    SetIconBoost(static_cast<int>(bost));
}

void DailyBoost::SetIconBoost(int index) const {
    const int hours = HoursOf(static_cast<EnumDefine::DailyBoost>(index));
    _view.icon->SetPicture(hours > 0 ? Format("icons/time_jump_{0}h", hours) : "icons/boost_chest");
}

// The count is the store's, since enemies go on dropping chests while the shop is open.
void DailyBoost::UpdateQuantityBoost() {
    BoostInventory::AddDaily(_myBoostType, -1);
    if (const int left = StoredCount(_myBoostType); left > 0) {
        SetBoost(_myBoostType, left);
    } else {
        GetNode().Destroy();
    }
}

void DailyBoost::OnClickBoostChest() {
    const auto& rows = _prizes.listBoost;
    const BoostItemAds& row = *rows[platform::RandomInt(0, static_cast<int>(rows.size()))];
    const BoostData& prize = *BoostManager::Boost(row.Kind());
    const bool soul = row.Kind() == BOOST::PILE_SOUL;
    _prizes.popup->Show({.icon = prize.Icon,
                         .quantity = soul ? "x" + Utils::FormatNumber(row.Soul()) : "x1",
                         .name = prize.Name});
    // Soul is paid now, in the amount that the popup names; another boost goes into the inventory
    // for later use. The card must sit below the BoostScreen for the lookup to find it.
    if (soul) {
        row.DailyActiveBoost();
    } else {
        GetNode().GetInParents<BoostScreen>()->UpdateBoostChest(row.Kind(), 1);
    }
    Notify("Received " + prize.Name);
    UpdateQuantityBoost();
}

void DailyBoost::OnClickTimeJump(int time) {
    GameManager& board = *GameManager::Instance();
    const int seconds = time * kSecondsPerHour;
    // With a total of 50, a jump of 2 hours pays 50 * 7200 = 360000.
    UIManager::Instance()->UpdateMoneyCoin(board.TotalDameBattle() * seconds);
    Events().Post(EventID::OnTimeJump, seconds);
    // Reads the name off the card, so it has to come before the count is updated, which may
    // destroy the card.
    Notify("Use " + _view.name->GetText());
    UpdateQuantityBoost();
    // From here on only locals are used, since the card may be gone.
    for (const int cat : TimeJumpGifts(seconds)) board.AddGift(cat);
    board.ReadySpawnGift();
}

}  // namespace Pawlind
