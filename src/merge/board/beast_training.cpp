/*
 * Gives a merge cell its cat, its unlock hint and its idle play. SpawnBeast sets the data at once
 * and passes the reveal delay on for the icon, so the cell is taken before its cat is seen. Idle
 * runs beside this as an endless routine started in OnCreate.
 */
#include "merge/board/beast_training.h"

#include <array>

#include "engine/figure/figure.h"
#include "merge/hud/ui_manager.h"
#include "platform/random.h"

namespace Pawlind {

namespace {

constexpr std::array kPastimes{
    "Minigame_Belly_Rub", "Minigame_Belly_Rub_Pre", "Minigame_Brush_3",   "Sit_Bottom",  "Sit_Knead",
    "Sit_Lazy",           "Sit_Lick_Hand",          "Sit_Lick_Hand_Tick", "Sit_Lick_Leg"};
// As long as a bought cat flies and two cats take to merge.
constexpr float kRevealSeconds = 0.3F;
constexpr int kFirstLockedCellOnTheRight = 15;

}  // namespace

void BeastTraining::SpawnBeast(const BeastData& cat) {
    SetMyData(&cat);
    HideBeastIconWhenSpawn(kRevealSeconds);
}

void BeastTraining::ShowTipUnlock() const {
    // Cells 12 to 17 can be locked, so cell 13 gives the tip while 12 is locked, but cell 12 gives
    // none, as 11 cannot be.
    if (!BoardRules::IsLocked(GetRow(), MyIndex() - 1)) return;
    UIManager::Instance()->ShowTipUnlockSlot(MyIndex() < kFirstLockedCellOnTheRight, MyIndex(),
                                             GetPositionSlot());
}

engine::Routine BeastTraining::Idle() {
    while (true) {
        co_await engine::EndOfFrame();
        const int rounds = platform::RandomInt(0, 4);
        const char* pastime = kPastimes.at(platform::RandomInt(0, kPastimes.size()));
        CatFigure().SetAnimation(0, pastime, false);
        // The first play is set above, so 3 rounds add two more, while 0 and 1 both play it once.
        for (int round = 1; round < rounds; ++round) CatFigure().AddAnimation(0, pastime, false);
        CatFigure().AddAnimation(0, kIdleAnimation, true);
        co_await engine::Seconds(platform::RandomFloat(7.5F, 15.5F));
    }
}

}  // namespace Pawlind
