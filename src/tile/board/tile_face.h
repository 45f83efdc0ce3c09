#pragma once

#include "engine/render/image.h"
#include "engine/scene/node.h"

namespace Mosaro {

/// The look of a tile, on the board or in the bar: a slab, golden for loot, with its type's picture.
class TileFace {
public:
    // Draws into `tile`, with the picture in a square of `iconSize`.
    TileFace(engine::Node& tile, float iconSize);

    void ShowType(int type) const;
    // Turns the picture over into view, so that a face that changes in place is seen to change.
    void Turn() const;

private:
    engine::Ref<engine::Image> _slab;
    engine::Ref<engine::Image> _icon;
};

}  // namespace Mosaro
