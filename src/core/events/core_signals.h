#pragma once

#include <functional>
#include <string>

#include "engine/scene/per_game.h"
#include "engine/scene/signal.h"

// Everything that core tells or asks of the folders built on it. app/wiring.cpp connects the other ends.
namespace Pawlind {

// What core announces. With nobody listening, nothing happens.
struct CoreSignals {
    // A save is about to be taken: write whatever is held only in memory.
    engine::Signal<> storeAboutToSave;
    // A save has reached the backend, or there was nobody to upload it for: the text that it took.
    engine::Signal<const std::string&> storeSaved;
    // The store was replaced by a login or emptied by a log-out: load every copy of its values again.
    engine::Signal<> storeRestored;

    // For the missions; the amount is negative.
    engine::Signal<int> gemsSpent;
    // For the HUD's star label, with the new balance.
    engine::Signal<int> starsChanged;
    // For the HUD, each time the VIP points are saved: whether their tier allows quick buy.
    engine::Signal<bool> quickBuyAllowed;
    // For the daily quests: a rewarded video has paid its reward.
    engine::Signal<> videoRewarded;

    // From the settings screen, for the rating popup and the account's log-out and exit panels.
    engine::Signal<> ratingRequested;
    engine::Signal<> logOutRequested;
    engine::Signal<> exitRequested;
};

inline CoreSignals& Signals() {
    return engine::PerGame<CoreSignals>();
}

// What core asks of the account client. The defaults are a game with no backend and nobody logged in.
struct AccountHooks {
    using Done = std::function<void()>;
    using BalanceReply = std::function<void(int coin, int gem)>;

    // Creates the backend client, which loads the stored account.
    std::function<void()> createClient = [] {};
    std::function<void()> requestConfiguration = [] {};
    std::function<bool()> isLoggedIn = [] { return false; };
    // Logs the stored account in again, and runs its argument however that ends.
    std::function<void(Done)> autoLogin = [](const Done& done) { done(); };

    // Uploads the store's text. `done` runs on success, or at once with nobody logged in, and `failed`
    // otherwise. Either may be empty.
    std::function<void(std::string json, Done done, Done failed)> uploadStore =
        [](const std::string&, const Done& done, const Done&) {
            if (done) done();
        };
    // Asks for gems bought on the web. The reply may never come.
    std::function<void(BalanceReply)> queryBalance = [](const BalanceReply&) {};
    // The kind of device that the client tells the backend it is.
    std::function<std::string()> deviceText = [] { return "h5"; };
};

inline AccountHooks& Account() {
    return engine::PerGame<AccountHooks>();
}

}  // namespace Pawlind
