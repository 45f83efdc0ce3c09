#pragma once

#include <array>
#include <map>
#include <string_view>

/// The fixed tables of the battle mode.
namespace battle::Constant {

/// The three chained animations of skills 1, 2 and 3, at indices 0, 1 and 2.
inline constexpr std::array<std::array<std::string_view, 3>, 3> SkillPairs{{
    {"skill01_1", "skill01_2", "skill01_3"},
    {"skill02_1", "skill02_2", "skill02_3"},
    {"skill03_1", "skill03_2", "skill03_3"},
}};
inline constexpr std::string_view AnimGetHitName = "get_hit";
inline constexpr std::string_view AnimMoveName = "move";
inline constexpr std::string_view AnimDieName = "die";
inline constexpr std::string_view AnimIdleName = "idle";

/// Medals to go from star i to star i + 1.
inline constexpr std::array<int, 5> medalByStars{10, 20, 50, 200, 600};
inline constexpr int kMaxStar = static_cast<int>(medalByStars.size());
inline constexpr int kMaxPlayTickets = 10;

/// Gem prices by the number of the slot, the team, or the day's ticket refill.
inline const std::map<int, int> slotPrices{{6, 50}, {7, 100}, {8, 200}, {9, 400}, {10, 800}};
inline const std::map<int, int> teamSlotPrices{{3, 100}, {4, 200}, {5, 400}};
inline const std::map<int, int> buyPlayTicketAmount{{1, 25}, {2, 50}, {3, 75}, {4, 100}};

}  // namespace battle::Constant
