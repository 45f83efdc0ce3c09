#pragma once

#include <vector>

#include "core/theme/ui_button.h"
#include "tile/loot/loot_item.h"

namespace Mosaro {

/// What both ends of a level show: the time, the record, the goals paid and the tile coins.
struct Summary {
    engine::Ref<engine::Text> txtTime;
    engine::Ref<engine::Text> txtRecord;
    engine::Ref<engine::Node> txtNote;
    std::vector<LootItem> listItem;
    engine::Ref<engine::Text> txtMcoin;
    engine::Ref<Pawlind::UIButton> btnX2MCoin;

    // Fills it in from the play that has just ended.
    void Show() const;
    // The coins have been doubled to `coins`.
    void ShowDoubled(int coins) const;
};

/// The bar is full: revive, start again or go back to the list.
class GameOverController : public engine::Behaviour {
public:
    struct View {
        Summary summary;
        engine::Ref<engine::Text> txtProgress;
        engine::Ref<Pawlind::UIButton> btnQuit;
        engine::Ref<Pawlind::UIButton> btnRestart;
        engine::Ref<Pawlind::UIButton> btnWatchAds;
        engine::Ref<Pawlind::UIButton> btnContinue;
    };

    explicit GameOverController(View view) : _view(std::move(view)) {}

    void OnCreate() override;
    void OnShow() override;

private:
    void BackToLevel();
    void RestartGame();
    void WatchAdsToContinue();
    void UseReviveToContinue();
    void Revive();
    void GetX2MCoin();

    View _view;
    // Paid when the level is given up.
    int _mCoin = 0;
};

/// The board is empty: records the win, pays it, and offers a replay.
class LevelComplete : public engine::Behaviour {
public:
    struct View {
        Summary summary;
        engine::Ref<engine::Text> txtLevel;
        engine::Ref<Pawlind::UIButton> btnReplay;
        engine::Ref<Pawlind::UIButton> btnNext;
    };

    explicit LevelComplete(View view) : _view(std::move(view)) {}

    void OnCreate() override;
    void OnShow() override;

private:
    void Hide();
    void ReplayGame();
    void GetX2MCoin();

    View _view;
};

// These popups are hidden at first.
engine::Node& BuildGameOver(engine::Node& parent);
engine::Node& BuildLevelComplete(engine::Node& parent);

}  // namespace Mosaro
