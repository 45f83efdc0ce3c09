#pragma once

#include "core/screens/sorting_orders.h"
#include "engine/scene/geometry.h"

/// Where things stand on the main screen, as heights over the canvas's centre.
namespace Pawlind::MainPlan {

constexpr float FromTop(float distance) {
    return engine::kCanvasSize.y / 2 - distance;
}

// The enemy stands under its name and health, between the side buttons.
inline constexpr float kEnemyFeet = FromTop(640);

// The toast, over the board and over the screens that name no place of their own for it.
inline constexpr float kToast = FromTop(640);

// The board: the battle row, the rail with the income on it, and the three rows of merge cells.
inline constexpr float kBattleRow = FromTop(820);
inline constexpr float kRail = FromTop(942);
inline constexpr float kMergeArea = FromTop(1280);

// The bottom buttons. The egg and the buy button take the middle of the upper row, from x = -290 to 290.
inline constexpr float kUpperButtons = FromTop(1666);
inline constexpr float kLowerButtons = FromTop(1836);
inline constexpr engine::Vec2 kEggAt{-215, kUpperButtons};
inline constexpr engine::Vec2 kBuyButtonAt{80, kUpperButtons};

// Sorting orders beside those of core/screens/sorting_orders.h.
inline constexpr int kDraggedCatOrder = 12;    // also flying cats and the merge and gift effects
inline constexpr int kGameOverOrder = 40;      // under the menu, so that a player can always ascend
inline constexpr int kMenuOrder = 45;          // the menu button and its drawer
inline constexpr int kLessonOrder = 60;        // a lesson's dimmer, under the screens
inline constexpr int kOverScreensOrder = 160;  // a lesson that goes on into a screen
inline constexpr int kOverLessonsOrder = 170;  // a popup that breaks in on a lesson
inline constexpr int kToastOrder = 250;

}  // namespace Pawlind::MainPlan
