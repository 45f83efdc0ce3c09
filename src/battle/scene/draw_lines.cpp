/*
 * Keeps its own copy of the mask's pixels, sets the alpha to 0 in a disc around the held pointer
 * and hands the whole copy back to the mask. The copy is filled once, in the first frame, with one
 * entry per pixel; without a mask the later frames do nothing.
 */
#include "battle/scene/draw_lines.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_mask.h"
#include "engine/scene/per_game.h"
#include "engine/scene/scene.h"
#include "engine/ui/input.h"
#include "platform/numbers.h"

namespace battle {

constexpr int kBrushRadius = 20;

void DrawLines::OnFirstFrame() {
    if (const engine::Node* node = engine::SceneOf(GetNode()).GetNode().Find("Mask")) {
        _mask = node->Get<engine::SpriteMask>();
    }
    if (!_mask) return;
    _colors.assign(_mask->GetPixels().size(), {});
    _mask->SetPixels(_colors);
}

void DrawLines::OnFrame() {
    const auto& input = engine::PerGame<engine::Input>();
    if (!_mask || !input.IsHeld()) return;
    const engine::Vec2 point = engine::CanvasToWorld(input.GetPointer().position);
    if (Overlap(engine::Shape::Circle(0, point)).empty()) return;
    // Offsets count from the mask's centre, so half a unit is added to get a share from its
    // corner: 0.25 to the right becomes 0.75, which is column 192 of 256.
    const engine::Vec2 share = point - _mask->GetNode().Position() + engine::Vec2{0.5f, 0.5f};
    EraseDisc(platform::Saturate<short>(share.x * static_cast<float>(_mask->Width())),
              platform::Saturate<short>(share.y * static_cast<float>(_mask->Height())));
    _mask->SetPixels(_colors);
}

void DrawLines::EraseDisc(int column, int row) {
    const int width = _mask->Width();
    for (int x = std::max(column - kBrushRadius, 0); x <= std::min(column + kBrushRadius, width - 1); ++x) {
        // Half the disc's height in this column: 12 columns from the centre it is the root of 400
        // - 144, so 16 rows. The loop bounds cut the disc off at the mask's edges.
        const int reach =
            platform::CeilToInt(std::sqrt(kBrushRadius * kBrushRadius - (x - column) * (x - column)));
        for (int y = std::max(row - reach, 0); y <= std::min(row + reach, _mask->Height() - 1); ++y) {
            _colors.at(static_cast<std::size_t>(y) * width + x).a = 0;
        }
    }
}

}  // namespace battle
