#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace engine {
class SpriteMask;
}

namespace battle {

/// Rubs holes into the scene's "Mask", a sprite mask one world unit wide, wherever the finger is held over
/// a collider.
class DrawLines : public engine::Behaviour {
public:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void EraseDisc(int column, int row);

    engine::Ref<engine::SpriteMask> _mask;
    std::vector<engine::Color> _colors;
};

}  // namespace battle
