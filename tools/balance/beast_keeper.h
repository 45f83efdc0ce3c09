#pragma once

/// What a sensible player does in the battle menus between two battles.
namespace balance {

/// Takes the free chest that holds the first beast.
void OpenStarterChest();

/// Claims the milestones, spends gems and tile tickets in the shop and medals on stars.
void SpendWinnings();

/// Fills the team with the beasts that suit the stage best, and shares the experience evenly among them.
void FieldTeamFor(int stage);

}  // namespace balance
