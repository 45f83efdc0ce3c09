#pragma once

#include "engine/scene/behaviour.h"

namespace Pawlind {

// Drifts its node from side to side, turning well beyond the edges of the canvas.
class Cloud : public engine::Behaviour {
public:
    // `speed` is in canvas units a second.
    explicit Cloud(float speed = 50, bool left = false) : _speed(speed), _left(left) {}

    void OnFrame() override;

private:
    float _speed;
    bool _left;
};

}  // namespace Pawlind
