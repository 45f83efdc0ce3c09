/*
 * Turns a JSON array's first two elements into a `Vec2`, and a missing member into a default one.
 */
#include "engine/scene/read_point.h"

#include "platform/json.h"

namespace engine {

Vec2 ReadPoint(const platform::JsonView& entry) {
    return {entry[0].Float(), entry[1].Float()};
}

Vec2 ReadOptionalPoint(const platform::JsonView& object, std::string_view key) {
    return object.Has(key) ? ReadPoint(object[key]) : Vec2{};
}

}  // namespace engine
