#pragma once

#include <string_view>

#include "engine/scene/geometry.h"

namespace platform {
class JsonView;
}

namespace engine {

// A point that a table writes as [x, y].
Vec2 ReadPoint(const platform::JsonView& entry);
// The member's point, or the origin when the object has no such member.
Vec2 ReadOptionalPoint(const platform::JsonView& object, std::string_view key);

}  // namespace engine
