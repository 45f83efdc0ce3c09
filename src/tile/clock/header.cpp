/*
 * Counts the level's time down while allowCount is true, a flag that other classes also set
 * directly. Time left and time allotted are kept apart, and the time used is their difference.
 * Running out, pausing and resuming flip the flag together with showing or hiding a popup.
 */
#include "tile/clock/header.h"

#include "core/profile/c_player.h"
#include "engine/render/text.h"
#include "engine/scene/game_time.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "tile/board/game_manager.h"
#include "tile/tile_config.h"

namespace Mosaro {
namespace {

// Below this share of the level's time the bar turns red.
constexpr float kHurry = 0.2f;

}  // namespace

void Header::OnCreate() {
    ResetTime();
    _view.btnPause->clicked.Connect(*this, &Header::Pause);
}

void Header::OnFrame() {
    if (!allowCount) return;
    SetTime(_timeCount - engine::DeltaTime());
    if (_timeCount <= 0) TimeUp();
}

void Header::TimeUp() {
    allowCount = false;
    _view.timeUpController->SetActive(true);
}

void Header::ResetTime() {
    _totalTimeUse = TileConfig::Instance().levelSeconds;
    SetTime(_totalTimeUse);
}

void Header::SetTime(float time) {
    _timeCount = time;
    // The share is of the level's own seconds, without any bought: of 300, 45 left gives 0.15 and
    // the Berry tone, 75 gives 0.25 and Leaf.
    const float share = time / TileConfig::Instance().levelSeconds;
    _view.timerSlider->SetValue(share);
    _view.timerSlider->SetTone(share < kHurry ? Pawlind::theme::Berry : Pawlind::theme::Leaf);
}

void Header::BuyTime() {
    const auto extra = static_cast<float>(TileConfig::Instance().extraSeconds);
    // Allotted and left grow alike, so the time used doesn't change: 300 - 0 before and 360 - 60
    // after buying 60 seconds.
    _totalTimeUse += extra;
    SetTime(_timeCount + extra);
    allowCount = true;
}

int Header::GetTimeCount() const {
    return platform::RoundToInt(_timeCount);
}

int Header::GetTotalTimeUse() const {
    return platform::RoundToInt(_totalTimeUse);
}

int Header::GetTimeFinish() const {
    // SetTime can put more on the clock than was allotted, as with 340 seconds against 300; the
    // -40 becomes 0.
    return std::max(0, platform::RoundToInt(_totalTimeUse - _timeCount));
}

void Header::ShowLevelName() const {
    _view.txtLevel->SetText(platform::Format("Level {0}", Pawlind::CPlayer::currentLevel()));
}

void Header::Pause() {
    // A clock that stands has yet to start, or belongs to a level that is over.
    if (!allowCount) return;
    allowCount = false;
    _view.pauseController->SetActive(true);
}

void Header::Resume() {
    allowCount = true;
    _view.pauseController->SetActive(false);
}

}  // namespace Mosaro
