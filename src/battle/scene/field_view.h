#pragma once

#include "engine/scene/scene.h"

namespace battle {

/// The field is seen from farther away than other scenes, so that both lines of a fight are in view.
inline constexpr float kFieldZoom = 0.66f;
/// For what stands on the field but is designed in the canvas's own sizes: the backdrop, bars and texts.
inline constexpr float kUnzoomed = 1 / kFieldZoom;
/// How far the view reaches to either side of the camera, in world units.
inline constexpr float kViewHalfWidth = engine::kViewHalfSize.x * kUnzoomed;

}  // namespace battle
