#pragma once

#include "engine/scene/scene.h"

// The layers of the field, from the back. Gates and beasts have the world's own order and are sorted
// among themselves by their height on the screen.
namespace battle {

inline constexpr int kBackdropOrder = engine::kWorldSortingOrder - 100;
inline constexpr int kShadowOrder = engine::kWorldSortingOrder - 50;
inline constexpr int kEffectOrder = engine::kWorldSortingOrder + 100;
inline constexpr int kHealthBarOrder = engine::kWorldSortingOrder + 200;
inline constexpr int kHitTextOrder = engine::kWorldSortingOrder + 300;

}  // namespace battle
