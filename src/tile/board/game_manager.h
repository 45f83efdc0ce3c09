#pragma once

#include <functional>
#include <vector>

#include "engine/scene/per_game.h"
#include "tile/bar/slot_controller.h"
#include "tile/board/board.h"
#include "tile/levels/level_files.h"

namespace Mosaro {

class Aids;
class LootGoals;

/// Runs one play of the current level: deals or restores it, sends picked tiles to the bar, and ends it.
class GameManager : public engine::Behaviour, public engine::Instanced<GameManager> {
public:
    struct View {
        engine::Ref<Board> board;
        engine::Ref<SlotController> slotController;
        engine::Ref<LootGoals> goals;
        engine::Ref<Aids> aids;
        engine::Ref<engine::Node> gameOver;
        engine::Ref<engine::Node> levelComplete;
    };
    enum class Start { NewGame, Continue };

    explicit GameManager(View view) : _view(std::move(view)) {}

    void StartGame(Start start);
    // Drops the play under way, with its tiles and all that it had still to do.
    void ClearPlay();
    // True from the deal until the board is empty or the play is dropped.
    bool IsPlaying() const { return !GetBoard().OnBoard().empty(); }

    // Picks a tile, covered or not. Nothing happens when the bar is full or the tile has left the board.
    void AddSlot(TileController& tile);
    // Runs a later step of this play. It is dropped when the play ends, and put off while the clock stands.
    void DelayWithAction(float seconds, std::function<void()> action);

    // The files of the current level.
    static LevelFiles Files();
    void SaveDataToContinue() const;
    static void UnlockNextLevel();
    // The next level opens before this one is finished, at the progress that the table names.
    void UnlockIfFarEnough() const;
    // What this play is worth: a coin for each tile taken.
    int TileCoins() const { return static_cast<int>(GetBoard().Removed().size()); }

    // A timer for spacing videos out. No video is rationed, so nothing advances it.
    float GetTimeCountVideo() const { return _timeCountVideo; }
    void ResetTimeCountVideo() { _timeCountVideo = 0; }

    Board& GetBoard() const { return *_view.board; }
    SlotController& GetBar() const { return *_view.slotController; }
    LootGoals& GetGoals() const { return *_view.goals; }
    Aids& GetAids() const { return *_view.aids; }

    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;

private:
    void BuildNewGame();
    void BuildContinue();
    // Taking the last tile completes the level.
    void RemoveTileFromList(TileController& tile);
    void GameOver() const { _view.gameOver->SetActive(true); }
    engine::Routine RunLater(float seconds, std::function<void()> action);

    View _view;
    float _timeCountVideo = 0;
};

}  // namespace Mosaro
