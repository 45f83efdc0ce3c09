#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/store/player_prefs_helper.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/input.h"
#include "merge/board/game_manager.h"
#include "merge/hud/ui_manager.h"
#include "merge/merge_signals.h"
#include "support/test_driver.h"

namespace Pawlind {

using StoreValues = std::map<std::string, std::string>;

// Writes a player who has had every lesson, with an empty board, and `values` over that.
inline void WriteSavedPlayer(StoreValues values) {
    values.insert({{"FirstOpenGame", "-99"}, {"has_tutorial_upgrade", "1"}, {"has_tutorial_freeboost", "1"}});
    // No cat is new to this player, so none brings its popup.
    values.emplace("BeastHigest", "99");
    for (int i = 0; i < 18; ++i) values.emplace("BeastTraningIndex" + std::to_string(i), "-99");
    for (int i = 0; i < 6; ++i) values.emplace("BeastBattleIndex" + std::to_string(i), "-99");
    for (const auto& [key, value] : values) PlayerPrefsHelper::SetString(key, value);
}

// The main scene of a player who has had every lesson, on an empty board.
class SavedBoardTest : public testing::Test {
protected:
    using Store = PlayerPrefsHelper;
    using Values = StoreValues;

    // `values` go into the store over the usual ones.
    void Open(Values values = {}) {
        game.Until("Start");
        WriteSavedPlayer(std::move(values));
        Merge().questProgressed.Connect([this](DailyQuest, Mission mission) { ++reported[mission]; });
        Reopen();
    }
    // Builds the scene afresh from the store, as a restart does.
    void Reopen() {
        engine::Scenes().Load("Main");
        game.Step();
        game.Step();
    }

    // Expects `tip` to read `text` while the finger is on `target`, and to go with it.
    void ExpectTooltip(std::string_view target, std::string_view tip, std::string_view text) {
        const engine::Vec2 position = drive::Screen().Locate(target);
        engine::PerGame<engine::Input>().Press(position);
        game.Wait(0.2);
        game.Expect(tip, text);
        engine::PerGame<engine::Input>().Release(position);
        game.Step();
        EXPECT_TRUE(drive::Screen().TextsOf(tip).empty());
    }

    static UIManager& Hud() { return *UIManager::Instance(); }
    static GameManager& Board() { return *GameManager::Instance(); }

    std::map<Mission, int> reported;
    drive::TestDriver game;
};

}  // namespace Pawlind
