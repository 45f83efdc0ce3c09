/*
 * Fills core's account hooks with small functions that pass each call on to the player's data
 * model or the HTTP client, so both are reached through one table.
 */
#include "account/core_hooks.h"

#include "account/client/http_data_manager.h"
#include "account/player_data_model.h"
#include "core/events/core_signals.h"

namespace account {

void FillCoreHooks() {
    using Done = Pawlind::AccountHooks::Done;
    PlayerDataModel& player = PlayerDataModel::GetInstance();
    Pawlind::AccountHooks& hooks = Pawlind::Account();
    hooks.createClient = [] { HttpDataManager::Instance(); };
    hooks.deviceText = [] { return HttpDataManager::Instance()->Device(); };
    // This hook and those after it hold the model by reference, so it must live for as long as
    // they can be called.
    hooks.requestConfiguration = [&player] { player.GetConfigInfo(); };
    hooks.isLoggedIn = [&player] { return player.IsLogin(); };
    hooks.autoLogin = [&player](Done done) { player.AutoLogin(std::move(done)); };
    hooks.queryBalance = [&player](PlayerDataModel::BalanceHandler reply) {
        player.GetShopInfo(std::move(reply));
    };
    hooks.uploadStore = [&player](const std::string& json, Done done, Done failed) {
        player.SetData(json, std::move(done), std::move(failed));
    };
}

}  // namespace account
