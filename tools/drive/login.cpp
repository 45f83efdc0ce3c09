/*
 * Brings the game from its title to "Main" with one account. A login already held for the same
 * email is used as it is, and any other is logged out before the form is filled in and sent.
 * Success is judged by "Main" being loaded, and the text of a refusal decides whether signing up
 * is tried next.
 */
#include "drive/login.h"

#include "account/player_data_model.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "platform/format.h"

namespace drive {
namespace {

using account::PlayerDataModel;

constexpr double kLoadingSeconds = 60;
// Long enough for a popup to settle, and for the pause after a successful login.
constexpr double kSettleSeconds = 0.6;
constexpr double kToastSeconds = 2.6;

bool InMain() {
    return engine::Scenes().IsLoaded("Main");
}

std::string Toast() {
    return platform::Join(Screen().TextsOf("tips/panel"), " ");
}

void Fill(Driver& driver, std::string_view field, const std::string& text) {
    driver.Tap(field);
    if (auto* focused = engine::InputField::Focused()) focused->SetText("");
    driver.Type(text);
}

// True as soon as "Main" is there.
bool Send(Driver& driver, std::string_view button) {
    driver.Tap(button);
    // Steps for at most 0.6 seconds and stops as soon as "Main" is loaded, so a false result also
    // means that the full time has passed and Toast can be read.
    for (int step = 0; step < kSettleSeconds * engine::kStepsPerSecond && !InMain(); ++step) driver.Step();
    return InMain();
}

void LogOut(Driver& driver) {
    driver.Tap("header/head");
    driver.Wait(kSettleSeconds);
    driver.Tap("log_out_now");
    driver.Until("gate/start");
}

void FillForm(Driver& driver, const std::string& email, const std::string& password) {
    if (!Screen().Shows("bg/email")) driver.Tap("gate/start");
    driver.Wait(kSettleSeconds);
    if (Screen().Shows("to_log_in")) driver.Tap("to_log_in");
    Fill(driver, "bg/email", email);
    Fill(driver, "bg/password", password);
    const engine::Node* agreement = engine::Scenes().Top()->Canvas().Find("Toggle_Link");
    // A tap flips the toggle, so one that is already on must be left alone.
    if (!agreement->Get<engine::Toggle>()->IsOn()) driver.Tap("Toggle_Link");
}

}  // namespace

void LogIn(Driver& driver, const std::string& email, const std::string& password) {
    if (InMain()) throw CommandError("the game is already past the title");
    driver.Until("Start", kLoadingSeconds);
    driver.Wait(kSettleSeconds);
    // The notice of an accounts file set aside stands over the title until the player has read it.
    if (Screen().Shows("accounts_kept/panel/ok")) driver.Tap("accounts_kept/panel/ok");
    const PlayerDataModel& player = PlayerDataModel::GetInstance();
    if (player.IsLogin() && player.Email() == email && Send(driver, "gate/start")) return;
    if (player.IsLogin()) LogOut(driver);

    FillForm(driver, email, password);
    if (Send(driver, "log_in")) return;
    std::string reason = Toast();
    if (reason != account::kUnreachableText && reason != account::kUnreadableSaveText) {
        // The first toast has to be gone before the second attempt, or the next call of Toast
        // would join its words to the new reason.
        driver.Wait(kToastSeconds);
        driver.Tap("to_sign_up");
        if (Send(driver, "sign_up")) return;
        reason += " " + Toast();
    }
    throw CommandError("Main was not reached: " + reason);
}

}  // namespace drive
