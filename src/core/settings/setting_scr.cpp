/*
 * Connects the settings popup's widgets to the sound manager and to the game's signals. A click or
 * a drag first changes the SoundManager, and Refresh then copies its state back to the widgets.
 * Rating, logging out and leaving are only emitted as signals for others to act on.
 */
#include "core/settings/setting_scr.h"

#include "core/events/core_signals.h"
#include "core/sound/sound_manager.h"
#include "engine/motion/animator.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "platform/format.h"
#include "platform/numbers.h"

namespace Pawlind {

namespace {

constexpr float kCloseSeconds = 0.5f;

SoundManager& Sound() {
    return *SoundManager::Instance();
}

void ShowSwitch(UIButton& button, bool isOn, const char* iconOn, const char* iconOff) {
    button.Icon().SetPicture(isOn ? iconOn : iconOff);
    button.SetTone(isOn ? theme::Leaf : theme::Grey);
}

}  // namespace

void SettingScr::OnCreate() {
    _view.close->clicked.Connect(*this, &SettingScr::OnClickClose);
    _view.sound->clicked.Connect(*this, &SettingScr::OnClickSwichSound);
    _view.music->clicked.Connect(*this, &SettingScr::OnClickSwictMusic);
    _view.musicVolume->changed.Connect(*this, &SettingScr::OnChangeValueSlideMusic);
    _view.rate->clicked.Connect(*this, &SettingScr::OnClickRate5Star);
    _view.logOut->clicked.Connect(*this, [] { Signals().logOutRequested.Emit(); });
    _view.exit->clicked.Connect(*this, [] { Signals().exitRequested.Emit(); });
}

// The sound manager reloads its settings when the store is replaced, so the widgets are brought up
// to date at each opening.
void SettingScr::OnShow() {
    _view.animator->Play(kShowState);
    Refresh();
}

void SettingScr::OnClickSwichSound() {
    Sound().UpdateSound(!Sound().SoundIsOn());
    Refresh();
}

// Jumps between silence and full volume: at 0.3 one click gives 0, and the next gives 1, not 0.3.
void SettingScr::OnClickSwictMusic() {
    OnChangeValueSlideMusic(Sound().MusicIsOn() ? 0 : 1);
}

void SettingScr::OnChangeValueSlideMusic(float vl) {
    Sound().UpdateSliderMusic(vl);
    Refresh();
}

void SettingScr::OnClickRate5Star() {
    Signals().ratingRequested.Emit();
}

void SettingScr::OnClickClose() {
    // A second click while the hide animation plays neither restarts it nor calls CloseAfter
    // again.
    if (IsClosing()) return;
    _view.animator->Play(kHideState);
    CloseAfter(kCloseSeconds);
}

void SettingScr::Refresh() {
    const SoundManager& sound = Sound();
    ShowSwitch(*_view.sound, sound.SoundIsOn(), "icons/sound_on", "icons/sound_off");
    _view.soundStatus->SetText(sound.SoundIsOn() ? "Sound On" : "Sound Off");
    ShowSwitch(*_view.music, sound.MusicIsOn(), "icons/music_on", "icons/music_off");
    // A volume of 0.34 becomes 3.4 and reads "3/10".
    _view.musicStatus->SetText(platform::Format("{0}/10", platform::RoundToInt(sound.MusicVolume() * 10)));
    _view.musicVolume->SetValue(sound.MusicVolume());
}

}  // namespace Pawlind
