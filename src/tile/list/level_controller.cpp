/*
 * Drives the level list: it refreshes the cards and counters, hides the list when a level starts,
 * and shows toasts over both. Show is the common refresh, run when the controller is shown and
 * again by ShowLevel when a popup leads back. Between refreshes, events keep the gem and turn
 * counters current, and a broadcast does so for the coins.
 */
#include "tile/list/level_controller.h"

#include "core/defs/string_define.h"
#include "core/economy/utils.h"
#include "core/events/broadcast_receiver.h"
#include "core/events/game_events.h"
#include "core/profile/c_player.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/scene_manager.h"
#include "tile/clock/header.h"
#include "tile/list/turns.h"

namespace Mosaro {
namespace {

namespace StringDefine = Pawlind::StringDefine;
using Pawlind::CPlayer;
using Pawlind::EventID;

void BackToGame() {
    engine::Scenes().Unload(StringDefine::SCENE_TILE);
    if (auto* sound = Pawlind::SoundManager::Instance()) sound->MuteMainGame(false);
}

}  // namespace

void LevelController::OnCreate() {
    _view.btnBack->clicked.Connect(*this, BackToGame);
    Pawlind::Events().Register(EventID::OnUpDateMoney, *this, [this] { OnUpdateMoney(); });
    Pawlind::Events().Register(EventID::OnUpdateTileTurn, *this, [this] { OnUpdateTileTurn(); });
}

void LevelController::OnShow() {
    // OnHide drops this registration, so the two must stay paired.
    BroadCastReceiver::Register(
        StringDefine::CHANGE_MCOIN, [this] { ChangeMCoin(); }, *this);
    Show();
    // Levels count from 1, the vector from 0. With 30 items, an unlock value of 0 scrolls to index
    // 0 and one of 31 to index 29; without the clamp, at() would throw for both.
    const int newest = std::clamp(CPlayer::levelUnlock(), 1, static_cast<int>(_view.listLevelItem.size()));
    _view.scroll->ScrollTo(_view.listLevelItem.at(newest - 1)->GetNode());
}

void LevelController::OnHide() {
    BroadCastReceiver::UnRegister(StringDefine::CHANGE_MCOIN);
}

void LevelController::Show() const {
    for (const auto& item : _view.listLevelItem) item->LoadData();
    Header::Instance()->ResetTime();
    _view.overlay->SetActive(true);
    GameManager::Instance()->ClearPlay();
    // The renewal comes before the turn counter is drawn, or the counter would show the count from
    // before the refill.
    Turns::RenewForNewDay();
    OnUpdateTileTurn();
    OnUpdateMoney();
    ChangeMCoin();
}

void LevelController::EnterLevel(GameManager::Start start) const {
    Hide();
    GameManager::Instance()->StartGame(start);
}

void LevelController::ShowToast(const std::string& msg) const {
    // EnterLevel hides the overlay, so its state tells which of the two places suits the toast.
    const bool overList = _view.overlay->IsActive();
    _view.toast->GetNode().SetAnchoredPosition(overList ? _view.toastOverList : _view.toastOverLevel);
    _view.txtToast->SetText(msg);
    _view.toast->Play("Show");
}

void LevelController::OnUpdateTileTurn() const {
    _view.txtTurn->SetText(std::to_string(Turns::GetTotalTurn()));
}

void LevelController::OnUpdateMoney() const {
    _view.txtGem->SetText(Pawlind::Utils::FormatNumber(Pawlind::Utils::GetCurrentRubyMoney()));
}

void LevelController::ChangeMCoin() const {
    _view.txtTileCoin->SetText(Pawlind::Utils::FormatNumber(CPlayer::GetMCoin()));
}

void ShowLevel(engine::Node& popup) {
    LevelController::Instance()->Show();
    popup.SetActive(false);
}

}  // namespace Mosaro
