/*
 * Holds the names under which the battle save lies in the store, so that reading and writing share
 * one spelling. Changing a string leaves the values already saved under the old one unread. A list
 * is kept as a count under one key and its entries under a prefix with the index, from 0,
 * appended.
 */
#pragma once

#include <string_view>

/// The store keys of the battle mode. Those ending in "_" take an index.
namespace battle::CrushStringHelper {

inline constexpr std::string_view MaxStage = "Crush_MaxStage";
inline constexpr std::string_view CurExp = "Crush_CurExp";
inline constexpr std::string_view CurrentTeam = "Crush_CurrentTeam";
inline constexpr std::string_view OpenSlotAmount = "Crush_OpenSlotAmount";
inline constexpr std::string_view PlayStageAmount = "Crush_PlayStageAmount";
inline constexpr std::string_view SweepAmount = "Crush_SweepAmount";
inline constexpr std::string_view TileTicketAmount = "Crush_TileTicketAmount";
// The value is a list of stage numbers separated by "|".
inline constexpr std::string_view FirstWinStages = "Crush_FirstWinStages";
inline constexpr std::string_view MyShop = "Crush_MyShop";
inline constexpr std::string_view BeastDataCount = "Crush_BeastData_Count";
inline constexpr std::string_view BeastData = "Crush_BeastData_";
// This is the count of teams. The first team has its number under Crush_Team_Key_0 and its members
// under Crush_Team_Value_0.
inline constexpr std::string_view Team = "Crush_Team";
inline constexpr std::string_view TeamKey = "Crush_Team_Key_";
inline constexpr std::string_view TeamValue = "Crush_Team_Value_";
inline constexpr std::string_view MyStageCount = "Crush_MyStage_Count";
inline constexpr std::string_view MyStage = "Crush_MyStage_";
inline constexpr std::string_view LastReceiveMileStoneReward = "Crush_LastReceiveMileStoneReward";
inline constexpr std::string_view LastOnLineDateTime = "Crush_LastOnLineDateTime";
inline constexpr std::string_view LastTimeSecAgain = "Crush_LastTimeSecAgain";
inline constexpr std::string_view BuyPlayTicketAmount = "Crush_BuyPlayTicketAmount";
inline constexpr std::string_view BuyPlayTicketDate = "Crush_BuyPlayTicketDate";
inline constexpr std::string_view TutMap = "Crush_TutMap";
inline constexpr std::string_view TutMain = "Crush_TutMain";

}  // namespace battle::CrushStringHelper
