#pragma once

#include "engine/scene/behaviour.h"

namespace battle {

/// Sits on a scroll view and tells whether it is being dragged. A card that is let go at the end of a
/// drag still finds that it is.
class DragChecker : public engine::Behaviour {
public:
    bool onDrag() const;
};

}  // namespace battle
