#pragma once

#include <string>

#include "engine/scene/node.h"

namespace battle {

/// One layer of the backdrop: a fixed row of copies of a picture, which shifts as the camera moves.
class SpriteDuplicator : public engine::Behaviour {
public:
    /// The second tile stands on the node, and each tile has the node's size. The row shifts by
    /// `parallaxFactor` against the camera: 0 fixes it in the world, and below 0 it seems far away.
    SpriteDuplicator(std::string picture, float parallaxFactor, int poolSize = 5)
        : _picture(std::move(picture)), _parallaxFactor(parallaxFactor), _poolSize(poolSize) {}

    /// The height of its lower edge on the canvas.
    float BottomY() const;
    void ReStart() const;
    void Move(float delta) const;

    void OnAttach() override;

private:
    std::string _picture;
    float _parallaxFactor;
    int _poolSize;
    engine::Vec2 _startingPos;
};

}  // namespace battle
