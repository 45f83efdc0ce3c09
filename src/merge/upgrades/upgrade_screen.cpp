/*
 * Shows the upgrade offers and carries out a purchase. UpdateData reads a row's offer from the
 * store and keeps it, and the affordability check on each frame compares that copy with the
 * player's coin. A tap runs Upgrade, which pays, stores the new number, reports it and reads the
 * offer again.
 */
#include "merge/upgrades/upgrade_screen.h"

#include "account/player_data_model.h"
#include "core/economy/utils.h"
#include "core/screens/screen_manager.h"
#include "core/store/player_prefs_helper.h"
#include "engine/render/particle_system.h"
#include "engine/render/text.h"
#include "merge/board/game_manager.h"
#include "merge/hud/notice_upgrade.h"
#include "merge/hud/ui_manager.h"
#include "merge/merge_signals.h"

namespace Pawlind {

void UpgradeItem::UpdateData() {
    _offer = UpgradeOffer::Read(_type);
    _view.level->SetText(platform::Format("LEVEL{0}", _offer.level));
    _view.description->SetText(_offer.description);
    _view.buy->SetPrice(Utils::FormatNumber(_offer.price));
    CheckCanUpgrade();
    SetButtonActive();

    // Only this row's slot is filled; the others go out as default values, so a call carries the
    // news of one upgrade.
    std::array<platform::BigInt, kUpgradeTypes.size()> prices;
    prices.at(static_cast<std::size_t>(_type)) = _offer.price;
    if (NoticeUpgrade* notice = NoticeUpgrade::Instance()) {
        notice->UpdatePrice(prices[0], prices[1], prices[2], prices[3]);
    }
}

void UpgradeItem::SetButtonActive() const {
    _view.buy->GetNode().SetActive(!_offer.maxed);
    _view.maxed->SetActive(_offer.maxed);
}

bool UpgradeItem::CanUpgrade() const {
    // A maxed offer still has a price, so having enough coin is not proof that there is something
    // to buy.
    return !_offer.maxed && UIManager::Instance()->CurrentCoin() >= _offer.price;
}

void UpgradeItem::Upgrade() {
    // Tested again here because `clicked` can be emitted from code, as UpgradeTutorialCtrl does,
    // and not only by a tap on an enabled button.
    if (!CanUpgrade()) return;
    _view.particles->Play();
    UIManager::Instance()->MinusCoin(_offer.price);
    // Counts from `stored`, not `level`: a cat level shown as 5 is stored as 4, and buying writes
    // 5. It must be in the store before UpdateData reads it back.
    const int bought = _offer.stored + 1;
    PlayerPrefsHelper::SetInt(_offer.key, bought);

    if (_type == UpgradeItemType::LevelSpawn) {
        GameManager::Instance()->UpgradeBeast(bought, true);
        Notify("Upgrade Level Success");
        ReportQuest(DailyQuest::Upgrade, Mission::UpgradeLevelSpawn);
    } else if (_type == UpgradeItemType::TimeSpawn) {
        GameManager::Instance()->UpgradeTimeSpam(bought);
        Notify("Upgrade Timespawn Success");
        ReportQuest(DailyQuest::Upgrade, Mission::UpgradeTimeSpawn);
    } else {
        Notify("Upgrade Success");
        ReportQuest(DailyQuest::Upgrade, Mission::None);
    }
    UpdateData();
}

UpgradeItem* UpgradeScreen::FirstAffordableRow() const {
    for (const auto& row : _view.rows) {
        // Refreshed first, as a row that has not been shown yet holds no real offer. The search
        // stops at the first match, so later rows keep what they had.
        row->UpdateData();
        if (row->CanUpgrade()) return row.Get();
    }
    return nullptr;
}

void UpgradeScreen::OnCreate() {
    _view.close->clicked.Connect(*this, &UpgradeScreen::OnClickCloseScreen);
}

void UpgradeScreen::OnClickCloseScreen() {
    ScreenManager::Instance()->DeActiveScreen(Screen);
}

void UpgradeScreen::OnHide() {
    // Saves only if this node itself reads as inactive by now.
    if (!GetNode().IsActive()) account::PlayerDataModel::GetInstance().SaveData();
}

}  // namespace Pawlind
