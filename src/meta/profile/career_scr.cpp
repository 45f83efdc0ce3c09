/*
 * Fills the profile from the local store and runs its small forms. OnShow loads the stored values
 * and resets both waits, and OnFrame keeps the two earning labels in step with the main screen.
 * Log-in and registration are routines that only wait a random time: the first ends in an error
 * message, the second stores the e-mail and leads on to the name panel.
 */
#include "meta/profile/career_scr.h"

#include "core/defs/string_define.h"
#include "core/store/player_prefs_helper.h"
#include "engine/render/text.h"
#include "merge/hud/ui_manager.h"
#include "platform/device.h"
#include "platform/random.h"

namespace Pawlind {
namespace {

using Store = PlayerPrefsHelper;

constexpr char kMailKey[] = "my-gmail";
constexpr char kRegisteredKey[] = "has-login";

engine::Wait FakeWait() {
    return engine::Seconds(platform::RandomFloat(2, 3.5F));
}

}  // namespace

void CareerScr::Request::SetWaiting(bool waiting) const {
    // The button is locked for as long as the spinner shows, so a request cannot be started twice.
    button->SetInteractable(!waiting);
    loading->SetActive(waiting);
}

void CareerScr::OnCreate() {
    _view.login.button->clicked.Connect(*this, &CareerScr::OnClickLogin);
    _view.registration.button->clicked.Connect(*this, &CareerScr::OnClickRegister);
    _view.confirmName->clicked.Connect(*this, [this] { OnClickChangeName(); });
}

void CareerScr::OnShow() {
    _view.playerLevel->SetText(std::to_string(Store::GetInt(StringDefine::LEVEL_MONSTER)));
    _view.playerName->SetText(Store::GetString(StringDefine::KEY_PLAYER_NAME));
    _view.version->SetText("version: " + platform::AppVersion());
    _view.mail->SetText(Store::GetString(kMailKey));
    _view.website->GetNode().SetActive(Store::GetInt(kRegisteredKey) == 0);
    // Closing the screen cuts a wait short.
    _view.login.SetWaiting(false);
    _view.registration.SetWaiting(false);
    // Fills the earning labels at once rather than with the next frame.
    OnFrame();
}

void CareerScr::OnFrame() {
    _view.earning->SetText(_view.rootEarning->GetText());
    _view.totalEarning->SetText(_view.rootTotalEarning->GetText());
}

void CareerScr::OnClickLogin() {
    // Clears the message of an earlier try before the new wait begins.
    _view.errorLogin->SetActive(false);
    StartRoutine(IEFakeLogin());
}

engine::Routine CareerScr::IEFakeLogin() {
    _view.login.SetWaiting(true);
    co_await FakeWait();
    _view.login.SetWaiting(false);
    _view.errorLogin->SetActive(true);
}

void CareerScr::OnClickRegister() {
    // If the two entries differ, the click does nothing and the panel stays open.
    if (_view.inputGmail->GetText() == _view.inputConfirmMail->GetText()) StartRoutine(IEFakeRegister());
}

engine::Routine CareerScr::IEFakeRegister() {
    _view.registration.SetWaiting(true);
    co_await FakeWait();
    _view.registration.SetWaiting(false);
    _view.panelRegister->SetActive(false);
    _view.panelChangeName->SetActive(true);
    // OnShow reads the stored flag only when the profile is shown, so the button and the e-mail
    // label are updated by hand here.
    _view.website->GetNode().SetActive(false);
    _view.mail->SetText(_view.inputGmail->GetText());
    Store::SetString(kMailKey, _view.inputGmail->GetText());
    Store::SetInt(kRegisteredKey, 1);
}

void CareerScr::OnClickChangeName() const {
    const std::string name = _view.inputName->GetText();
    // An empty name keeps the panel open and the old name stored.
    if (name.empty()) return;
    Store::SetString(StringDefine::KEY_PLAYER_NAME, name);
    _view.panelChangeName->SetActive(false);
    _view.playerName->SetText(name);
    if (const UIManager* hud = UIManager::Instance()) hud->OnUpdatePlayerName();
}

}  // namespace Pawlind
