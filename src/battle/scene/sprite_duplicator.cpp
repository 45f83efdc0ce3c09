/*
 * Lays out the tiles once, as children of the node, so that shifting the row later means moving
 * the node alone. The position at that moment is kept, and ReStart returns to it.
 */
#include "battle/scene/sprite_duplicator.h"

#include "battle/scene/field_view.h"
#include "core/theme/basics.h"

namespace battle {

// Tiles overlap a little, so that no seam shows between two pixels.
constexpr float kOverlap = 2;

void SpriteDuplicator::OnAttach() {
    _startingPos = GetNode().Position();
    const engine::Vec2 size = GetNode().Size();
    for (int tile = 0; tile < _poolSize; ++tile) {
        // With five tiles the offsets run from -1 to 3 widths.
        Pawlind::theme::AddPicture(GetNode(), "tile" + std::to_string(tile),
                                   {size.x * static_cast<float>(tile - 1), 0}, _picture,
                                   {size.x + kOverlap, size.y});
    }
}

float SpriteDuplicator::BottomY() const {
    // Scaled by the field's zoom, so that it can be compared with a pointer position on the
    // canvas.
    return GetNode().ToScene().Apply(GetNode().LocalRect().min).y * kFieldZoom;
}

void SpriteDuplicator::ReStart() const {
    GetNode().SetPosition(_startingPos);
}

// A camera step of 2 with a factor of -0.5 moves the row by 1 in the camera's direction.
void SpriteDuplicator::Move(float delta) const {
    GetNode().SetPosition(GetNode().Position() - engine::Vec2{_parallaxFactor * delta, 0});
}

}  // namespace battle
