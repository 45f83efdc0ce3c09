/*
 * Runs the three helper buttons, undo, commission and shuffle, and the revival after a lost game.
 * A click is checked against the player's count, the state of the game and the gate _canClick; the
 * helper then acts on the board and the bar through GameManager, and one use is charged only if it
 * did something. Fetching closes the gate, and a delayed action or the timer in OnFrame opens it
 * again. Revival uses the same undo and shuffle steps without charge.
 */
#include "tile/board/aids.h"

#include "core/defs/string_define.h"
#include "core/events/broadcast_receiver.h"
#include "core/profile/c_player.h"
#include "engine/scene/game_time.h"
#include "platform/log.h"
#include "platform/random.h"
#include "tile/board/game_manager.h"
#include "tile/clock/header.h"
#include "tile/loot/loot_goals.h"

namespace Mosaro {
namespace {

using Pawlind::CPlayer;

constexpr float kGateSeconds = 1;
constexpr float kFetchInterval = 0.5f;
constexpr int kReviveUndos = 3;
constexpr float kReviveUndoInterval = 0.3f;
constexpr float kReviveShuffleDelay = 1;

// Needs a live GameManager, since the pointer is not checked.
GameManager& Game() {
    return *GameManager::Instance();
}

// False when there is nothing to take back.
bool TakeBackLastTile() {
    const TileMove* last = Game().GetBar().GetLastTileMove();
    if (!last) {
        platform::LogInfo("ko co tile nao");
        return false;
    }
    TileController* tile = GetTileInListById(last->Data().id, Game().GetBoard().Removed());
    if (!tile) return false;
    // The board takes the position first, because RemoveLastTile destroys the node it is read
    // from. The goals are recounted once both sides have changed.
    Game().GetBoard().PutBack(*tile, last->GetNode().Position());
    Game().GetBar().RemoveLastTile();
    Game().GetGoals().Recount(tile->GetTileType());
    return true;
}

// The first board tiles of the type, as many as the bar lacks for a triple.
Board::Tiles MissingTiles(int type) {
    Board::Tiles tiles;
    // Zero or less when the bar already has its triple. The signed comparison below then picks
    // nothing.
    const int wanted = kMatchLength - Game().GetBar().CountType(type);
    for (const auto& tile : Game().GetBoard().OnBoard()) {
        if (std::ssize(tiles) < wanted && tile->GetTileType() == type) tiles.push_back(tile);
    }
    return tiles;
}

}  // namespace

void Aids::OnCreate() {
    _view.undo.button->clicked.Connect(*this, &Aids::Undo);
    _view.commission.button->clicked.Connect(*this, &Aids::Commision);
    _view.shuffle.button->clicked.Connect(*this, &Aids::Shuffle);
}

void Aids::OnShow() {
    BroadCastReceiver::Register(
        Pawlind::StringDefine::CHANGE_ITEM, [this] { ShowCounts(); }, *this);
    // Changes made while hidden were not received, so the counts are refreshed at once.
    ShowCounts();
}

void Aids::OnHide() {
    BroadCastReceiver::UnRegister(Pawlind::StringDefine::CHANGE_ITEM);
}

void Aids::OnFrame() {
    // The timer runs whether or not the gate is closed. Commision sets it to zero, so that its
    // closing lasts a full second unless a delayed action ends it sooner.
    _timeCountClick += engine::DeltaTime();
    if (_timeCountClick < kGateSeconds) return;
    _timeCountClick = 0;
    _canClick = true;
}

void Aids::ShowCounts() const {
    _view.undo.count->SetText(std::to_string(CPlayer::GetUndo()));
    _view.commission.count->SetText(std::to_string(CPlayer::GetCommission()));
    _view.shuffle.count->SetText(std::to_string(CPlayer::GetShuffle()));
}

bool Aids::CanUse(int count) const {
    return count > 0 && _canClick && Game().IsPlaying();
}

void Aids::Undo() {
    // The charge comes last in the chain, so an undo that found no tile costs nothing.
    if (CanUse(CPlayer::GetUndo()) && TakeBackLastTile()) CPlayer::AddUndo(-1);
}

void Aids::Shuffle() {
    if (!CanUse(CPlayer::GetShuffle())) return;
    Game().GetBoard().ShuffleTypes();
    CPlayer::AddShuffle(-1);
}

void Aids::Commision() {
    if (CPlayer::GetCommission() < 1 || !Game().IsPlaying()) return;
    if (!_canClick) return platform::LogError("can not click");
    const SlotController& bar = Game().GetBar();
    if (bar.Count() == 0 || bar.IsFull()) return platform::LogError("so tile ko du dieu kien");

    // Closed before fetching, because the actions set up by the fetch open it again.
    _canClick = false;
    _timeCountClick = 0;
    // With one place left, a lone tile would fill the bar without a match, so only the third of a
    // pair is fetched.
    const bool onePlaceLeft = bar.Count() == kBarPlaces - 1;
    if (onePlaceLeft ? FetchForPair() : FetchForRandomTile()) {
        CPlayer::AddCommission(-1);
    } else {
        // A failed fetch has set up no action to open the gate, and nothing is charged.
        _canClick = true;
    }
}

bool Aids::FetchForRandomTile() {
    const SlotController& bar = Game().GetBar();
    // Draws a tile, not a type, so a type held twice is twice as likely. The bar must not be
    // empty, which Commision has checked.
    const Board::Tiles tiles = MissingTiles(bar.Contents().at(platform::RandomInt(0, bar.Count())).type);
    float delay = 0;
    for (const auto& tile : tiles) {
        // A type held once lacks two tiles, sent at 0 and 0.5 seconds. isLast is worked out now,
        // as the list is gone when the action runs; the tile may be gone too, hence the check
        // inside.
        Game().DelayWithAction(delay, [this, tile, isLast = tile == tiles.back()] {
            if (tile) Game().AddSlot(*tile);
            if (isLast) _canClick = true;
        });
        delay += kFetchInterval;
    }
    // One tile found counts as success, even if the triple stays incomplete.
    return !tiles.empty();
}

bool Aids::FetchForPair() {
    const TileMove* pair = Game().GetBar().CountTwoType();
    if (!pair) {
        platform::LogError("khong co type nao trung nhau");
        return false;
    }
    // Three that are about to vanish lack nothing.
    if (Game().GetBar().CountType(pair->GetTileType()) >= kMatchLength) return false;
    TileController* third = GetTileInListByType(pair->GetTileType(), Game().GetBoard().OnBoard());
    if (!third) return false;
    Game().AddSlot(*third);
    // The tile is sent at once; only the gate waits half a second.
    Game().DelayWithAction(kFetchInterval, [this] { _canClick = true; });
    return true;
}

void Aids::RestartWhenGameOver() {
    _canClick = false;
    // Lets landed tiles report again, which TileMove holds back while this is false.
    Header::Instance()->allowCount = true;
    for (int i = 0; i < kReviveUndos; ++i) {
        // The undos run at 0, 0.3 and 0.6 seconds, and the shuffle follows at 1, when the returned
        // tiles are back on the board. With fewer than three tiles in the bar the spare calls
        // change nothing.
        Game().DelayWithAction(static_cast<float>(i) * kReviveUndoInterval, TakeBackLastTile);
    }
    Game().DelayWithAction(kReviveShuffleDelay, [this] {
        Game().GetBoard().ShuffleTypes();
        _canClick = true;
    });
}

}  // namespace Mosaro
