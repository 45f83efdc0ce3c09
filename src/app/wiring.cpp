/*
 * Joins the signals of one folder to the code of another that answers them. Game's constructor
 * calls ConnectFolders before it loads a scene, so there is no controller yet for a handler to
 * hold on to: the quest, calendar, rating and notice handlers look theirs up when the signal
 * comes.
 */
#include "app/wiring.h"

#include "account/account_signals.h"
#include "account/core_hooks.h"
#include "core/events/core_signals.h"
#include "core/screens/screen_manager.h"
#include "merge/hud/ui_manager.h"
#include "merge/merge_signals.h"
#include "meta/calendar/daily_reward_scr.h"
#include "meta/quests/daily_quest_ctrl.h"
#include "tile/levels/paid_notes.h"

namespace Pawlind {
namespace {

// Outside the main scene there is nobody to tell, and a report is dropped.
void ConnectQuests() {
    Merge().questProgressed.Connect([](DailyQuest quest, Mission mission) {
        if (DailyQuestCtrl* quests = DailyQuestCtrl::Instane()) quests->UpdateQuest(quest, mission);
    });
    Merge().quickBought.Connect([](int cats) {
        if (DailyQuestCtrl* quests = DailyQuestCtrl::Instane()) quests->QuickBuyBeast(cats);
    });
    Signals().gemsSpent.Connect([](int change) {
        if (const DailyQuestCtrl* quests = DailyQuestCtrl::Instane()) quests->SpendGem(change);
    });
    // The signal carries no quest, so the handler names it: a rewarded video counts towards
    // WatchAds, with no mission.
    Signals().videoRewarded.Connect([] { ReportQuest(DailyQuest::WatchAds, Mission::None); });
    Merge().calendarDue.Connect([] {
        if (DailyRewardScr* calendar = DailyRewardScr::Instance()) calendar->AnnounceReward();
    });
}

}  // namespace

void ConnectFolders() {
    ConnectQuests();
    account::FillCoreHooks();
    Signals().ratingRequested.Connect([] { ScreenManager::Instance()->ActiveScreen(SCREEN::RATING); });
    Signals().storeSaved.Connect(Mosaro::PaidNotes::FileSaved);
    account::Signals().hudNoticeRequested.Connect([](const std::string& text) {
        // With no HUD to show it on, the notice is dropped.
        if (UIManager* hud = UIManager::Instance()) hud->ShowNotify(text);
    });
}

}  // namespace Pawlind
