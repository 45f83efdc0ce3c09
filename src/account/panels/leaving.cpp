#include "account/panels/leaving.h"

#include "account/account_signals.h"
#include "account/client/exchange.h"
#include "account/client/http_data_manager.h"
#include "account/player_data_model.h"
#include "account/toast/common_tips.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/signal.h"

namespace account {
namespace {

// The first save shows that the backend is there. The game runs on while it is under way, so a second one
// follows with what has happened since and with what the leaving hooks write.
void SaveAndLogOut(const engine::Object& owner, void (*then)()) {
    PlayerDataModel& player = PlayerDataModel::GetInstance();
    const auto saved = [&player, then] {
        if (player.IsLogin()) {
            Signals().aboutToLogOut.Emit();
            player.SaveData();
        }
        player.LogOutUserData();
        then();
    };
    player.SaveData(engine::Owned(owner, saved), ShowSaveFailed);
}

}  // namespace

void ExitPanel::Quit() {
    SaveAndLogOut(*this, engine::RequestQuit);
}

void LogOutPanel::LogOut() {
    SaveAndLogOut(*this, [] { engine::Scenes().Load("Start"); });
}

void SaveAndWait() {
    PlayerDataModel& player = PlayerDataModel::GetInstance();
    if (player.IsLogin()) player.SaveData();
    HttpDataManager::Instance()->FinishUploads(kReplySeconds);
}

void ShowSaveFailed() {
    ShowToast("Your game could not be saved. Please try again.");
}

}  // namespace account
