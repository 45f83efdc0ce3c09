#pragma once

namespace engine {

// How a drawing is coloured before it is tinted. A silhouette is white, so it takes the tint's colour.
enum class Look { Normal, Grey, Silhouette };

// Turns one look on, or off again when it is the one on; switching off another look changes nothing.
constexpr Look Switched(Look current, Look look, bool on) {
    return on ? look : current == look ? Look::Normal : current;
}

}  // namespace engine
