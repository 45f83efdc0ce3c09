/*
 * Carries one play from the deal to its end. StartGame drops what was there, builds the board from
 * the level or from the saved state, then has it slide in and centred. A pick goes through
 * AddSlot, which copies the tile to the bar, takes it off the board and ends the level once the
 * board is empty; an overflow of the bar shows the game over popup instead. Steps put off with
 * DelayWithAction wait until the header's clock runs.
 */
#include "tile/board/game_manager.h"

#include "core/defs/string_define.h"
#include "core/events/broadcast_receiver.h"
#include "core/profile/c_player.h"
#include "platform/log.h"
#include "tile/clock/header.h"
#include "tile/levels/tile_rules.h"
#include "tile/list/turns.h"
#include "tile/loot/loot_goals.h"
#include "tile/tile_config.h"

namespace Mosaro {
namespace {

namespace StringDefine = Pawlind::StringDefine;
using Pawlind::CPlayer;

constexpr float kClockDelay = 0.3f;
constexpr float kCompleteDelay = 1;

}  // namespace

void GameManager::OnCreate() {
    GetBar().overflowed.Connect(*this, [this] { GameOver(); });
}

void GameManager::OnShow() {
    BroadCastReceiver::Register(
        StringDefine::CHANGE_THEME, [this] { GetBoard().ChangeTheme(); }, *this);
}

void GameManager::OnHide() {
    BroadCastReceiver::UnRegister(StringDefine::CHANGE_THEME);
    BroadCastReceiver::UnRegister(StringDefine::MATCH_TILE);
}

LevelFiles GameManager::Files() {
    return LevelFiles(CPlayer::currentLevel());
}

void GameManager::StartGame(Start start) {
    Turns::MarkPlayedToday();
    ClearPlay();
    platform::LogInfo("is new game: {}", start == Start::NewGame ? "True" : "False");
    if (start == Start::NewGame) {
        BuildNewGame();
    } else {
        BuildContinue();
    }
    Header::Instance()->ShowLevelName();
    GetBoard().Enter();
    GetBoard().RePosition(GetBar().Contents());
}

void GameManager::ClearPlay() {
    StopAllRoutines();
    GetBoard().Clear();
    GetBar().Reset();
}

void GameManager::BuildNewGame() {
    const LevelData level = Files().LoadLevel();
    const int triples = static_cast<int>(level.tiles.size()) / kMatchLength;
    BroadCastReceiver::Broadcast(StringDefine::CHANGE_CURRENT_POINT, triples);
    GetBoard().Build(level.layers, DealTiles(level, platform::SharedRandom()), {});
    GetGoals().ShowLootItem(level.items, true);
    After(kClockDelay, [] { Header::Instance()->allowCount = true; });
}

void GameManager::BuildContinue() {
    const std::optional<ContinueData> saved = Files().LoadContinue();
    // The file has gone since the list offered it; an empty board could not even be left.
    if (!saved) return BuildNewGame();
    Header::Instance()->SetTime(static_cast<float>(saved->remainTime));
    Header::Instance()->allowCount = true;

    Board& board = GetBoard();
    board.Build(saved->GetTotalLayerContinue(), saved->listAllTile, saved->listTrash);
    for (const TileData& tile : saved->tileMoves) {
        // A tile in the bar is also in the removed list, since AddSlot takes it off the board. The
        // saved state has to keep to that, as the lookup gives null for an id it doesn't find.
        GetBar().AddSlot(tile, GetTileInListById(tile.id, board.Removed())->GetNode().Position());
    }
    if (!saved->tileMoves.empty()) board.CheckParentTile();
    GetGoals().ShowLootItem(saved->items, false);
}

void GameManager::AddSlot(TileController& tile) {
    if (GetBar().IsFull() || !GetBoard().Holds(tile)) return;
    // The bar is served first: the position is read while the tile still lies on its layer, and
    // the slot is filled before the last tile makes HideTiles run.
    GetBar().AddSlot(tile.Data(), tile.GetNode().Position());
    RemoveTileFromList(tile);
    GetGoals().CountPick(tile.GetTileType());
    GetBoard().CheckParentTile();
}

void GameManager::RemoveTileFromList(TileController& tile) {
    GetBoard().Take(tile);
    if (IsPlaying()) return;
    // Whatever could still end the level another way stops here.
    StopAllRoutines();
    // With the clock stopped, time can't run out in the second before the popup, and the time used
    // stays as it was at the last pick.
    Header::Instance()->allowCount = false;
    GetBar().HideTiles();
    After(kCompleteDelay, [this] { _view.levelComplete->SetActive(true); });
}

void GameManager::DelayWithAction(float seconds, std::function<void()> action) {
    StartRoutine(RunLater(seconds, std::move(action)));
}

engine::Routine GameManager::RunLater(float seconds, std::function<void()> action) {
    if (seconds > 0) co_await engine::Seconds(seconds);
    // The seconds pass first, whatever the clock does, and then the clock is asked. A step due in
    // 0.3 s that is paused after 0.1 s for 5 s runs on resuming, not 0.2 s later.
    co_await engine::Until([] { return Header::Instance()->allowCount; });
    action();
}

void GameManager::SaveDataToContinue() const {
    // The rewarded flag has no other source here, so it is carried over from what was saved
    // before; with nothing saved it is false.
    const std::optional<ContinueData> replaced = Files().LoadContinue();
    Files().SaveContinue({.remainTime = Header::Instance()->GetTimeCount(),
                          .complete = GetBoard().GetProgress(),
                          .rewarded = replaced && replaced->rewarded,
                          .listAllTile = DataOf(GetBoard().OnBoard()),
                          .listTrash = DataOf(GetBoard().Removed()),
                          .tileMoves = GetBar().Contents(),
                          .items = GetGoals().Goals()});
}

void GameManager::UnlockNextLevel() {
    // Two calls for one level open one level: at level 5 with 5 unlocked it goes to 6, and the
    // next call finds 6 > 5 and leaves.
    if (CPlayer::levelUnlock() > CPlayer::currentLevel()) return;
    ++CPlayer::levelUnlock();
    CPlayer::SaveUnlock();
}

void GameManager::UnlockIfFarEnough() const {
    if (GetBoard().GetProgress() >= TileConfig::Instance().unlockProgress) UnlockNextLevel();
}

}  // namespace Mosaro
