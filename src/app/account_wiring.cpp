#include "app/account_wiring.h"

#include "account/client/http_data_manager.h"
#include "account/player_data_model.h"
#include "account/toast/common_tips.h"
#include "core/events/core_signals.h"

namespace Pawlind {

void ConnectAccount() {
    using account::HttpDataManager;
    account::PlayerDataModel& player = account::PlayerDataModel::GetInstance();
    AccountHooks& hooks = Account();
    hooks.createClient = [] { HttpDataManager::Instance(); };
    hooks.deviceText = [] { return HttpDataManager::Instance()->Device(); };
    hooks.requestConfiguration = [&player] { player.GetConfigInfo(); };
    hooks.isLoggedIn = [&player] { return player.IsLogin(); };
    hooks.autoLogin = [&player](AccountHooks::Done done) { player.AutoLogin(std::move(done)); };
    hooks.queryBalance = [&player](AccountHooks::BalanceReply reply) {
        player.GetShopInfo(std::move(reply));
    };
    hooks.uploadStore = [&player](const std::string& json, AccountHooks::Done done) {
        player.SetData(json, std::move(done));
    };

    // It outlives the scenes, so what a login says while the game loads can still be read on the title.
    account::BuildCommonTips(engine::Scenes().Persistent().Canvas());
}

}  // namespace Pawlind
