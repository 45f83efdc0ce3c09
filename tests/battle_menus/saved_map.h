#pragma once

#include "battle/save/player_data.h"
#include "battle_menus/map_scene.h"
#include "core/economy/utils.h"
#include "core/events/core_signals.h"
#include "merge/saved_board.h"
#include "platform/format.h"

namespace battle {

// The map of a player who has had both its lessons and owns the starter beast.
class SavedMapTest : public Pawlind::SavedBoardTest {
protected:
    // Every stage before `maxStage` has been won with three stars.
    void OpenAt(int maxStage, Values values = {}) {
        values.insert({{"Crush_TutMap", "2"},
                       {"Crush_MaxStage", std::to_string(maxStage)},
                       {"Crush_BeastData_Count", "1"},
                       {"Crush_BeastData_0", "3|2|0|0"},
                       {"Crush_Team", "2"},
                       {"Crush_Team_Key_0", "1"},
                       {"Crush_Team_Value_0", "3"},
                       {"Crush_Team_Key_1", "2"}});
        Open(values);
        Pawlind::Signals().storeRestored.Emit();
        for (int stage = 1; stage < maxStage; ++stage) {
            Player().AddStage({stage, 3}, true);
            Player().SetFirstWinStages(fmt::format("{}|{}", Player().FirstWinStages(), stage));
        }
        OpenMap();
        game.Wait(0.1);
    }

    // Waits for the control, and afterwards for what it opens to settle.
    void Press(std::string_view target) {
        game.Until(target, 3);
        game.Tap(target);
        game.Wait(0.4);
    }

    void TapReveal() {
        game.Tap("540,1700");
        game.Wait(0.4);
    }

    static bool Shows(std::string_view target) { return drive::Screen().Shows(target); }
    static bool CanPress(std::string_view target) {
        return std::ranges::any_of(drive::Screen().Controls(), [&](const auto& control) {
            return control.node->Path().ends_with(target);
        });
    }
    template <class T>
    static T& OnMap() {
        return *engine::Scenes().Find(kMapScene)->Canvas().GetInChildren<T>();
    }
    static PlayerData& Player() { return PlayerData::instance(); }
    static int Gems() { return Pawlind::Utils::GetCurrentRubyMoney(); }
};

}  // namespace battle
