/*
 * Holds what the shops share when gems are spent: Pay takes the gems or hands over to TurnDown,
 * and DurationText words a length of time.
 */
#include "meta/shop_kit/shopping.h"

#include <array>

#include "core/events/core_signals.h"
#include "core/screens/screen_manager.h"
#include "merge/hud/ui_manager.h"
#include "meta/common/gem_terms.h"
#include "platform/log.h"

namespace Pawlind::Shopping {

bool Pay(int gems, Question question) {
    if (SpendGems(gems)) return true;
    TurnDown(question, "You don't have enough Gem.Do you want buy Gem ?");
    return false;
}

void TurnDown(Question question, const std::string& message) {
    // Outside "h5" the player gets a fixed toast, and `message` and `question` go unused.
    if (Account().deviceText() != "h5") {
        Notify("you don't have enough gem.");
        return;
    }
    ScreenManager::Instance()->ShowConfirm(question, message, [question] {
        if (question == kBoostRowQuestion) platform::LogInfo("Open Panel Nap Gem");
        ScreenManager::Instance()->ActiveScreen(SCREEN::IAP);
    });
}

std::string DurationText(int seconds) {
    // Runs from the largest unit down, as the first even fit wins: 7200 gives "2 hours", 90000
    // gives "25 hours", and 90 fits none and gives "90 seconds".
    constexpr std::array kUnits{std::pair{86400, "day"}, std::pair{3600, "hour"}, std::pair{60, "minute"}};
    for (const auto& [length, unit] : kUnits) {
        if (seconds % length == 0)
            return fmt::format("{} {}{}", seconds / length, unit, seconds == length ? "" : "s");
    }
    return fmt::format("{} seconds", seconds);
}

}  // namespace Pawlind::Shopping
