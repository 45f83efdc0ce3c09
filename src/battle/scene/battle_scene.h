#pragma once

namespace battle {

/// Add this scene over the map once PlayerData's CurStage is set; it starts the battle by itself.
inline constexpr const char* kBattleScene = "InGame";

/// Tells the engine how to build the scene, unless it knows already.
void RegisterBattleScene();

}  // namespace battle
