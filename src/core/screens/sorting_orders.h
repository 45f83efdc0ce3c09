#pragma once

// What draws over what in the main scene, whose board and HUD are at 0.
namespace Pawlind {

inline constexpr int kBoardEffectOrder = 10;
// For popups that are not screens, which would otherwise have the board's effects shine through.
inline constexpr int kPopupOrder = 50;
inline constexpr int kScreenOrder = 100;
inline constexpr int kScreenEffectOrder = 150;
inline constexpr int kDialogOrder = 200;

}  // namespace Pawlind
