#include "drive/monkey.h"

#include "account/panels/panels_layout.h"
#include "engine/scene/node.h"

namespace drive {

using namespace engine;

namespace {

// The longest that the game may go with nothing to touch.
constexpr int kDeadEndSeconds = 30;

bool LeavesTheGame(const SeenControl& control) {
    return control.node->Name() == account::kQuitButton || control.node->Name() == account::kLogOutButton;
}

std::vector<SeenControl> AwaitControls(Driver& driver) {
    for (int second = 0; second < kDeadEndSeconds; ++second) {
        std::vector<SeenControl> controls = Screen().Controls();
        std::erase_if(controls, LeavesTheGame);
        if (!controls.empty()) return controls;
        driver.Wait(1);
    }
    throw CommandError("dead end: there is nothing to touch");
}

void ActOnce(Driver& driver) {
    platform::Random& dice = driver.Dice();
    const std::vector<SeenControl> controls = AwaitControls(driver);
    const auto pick = [&] { return controls[dice.Int(0, static_cast<int>(controls.size()))].position; };
    const Vec2 position = pick();
    const int roll = dice.Int(0, 100);
    if (roll < 65) return driver.TapAt(position);
    if (roll < 70) return driver.HoldAt(position, dice.Float(0.3f, 1));
    if (roll < 90) return driver.DragAt(position, pick());
    driver.Wait(dice.Float(0.1f, 1.5f));
}

}  // namespace

void Monkey(Driver& driver, int actions) {
    for (int i = 0; i < actions; ++i) ActOnce(driver);
}

}  // namespace drive
