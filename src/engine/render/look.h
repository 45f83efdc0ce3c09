#pragma once

namespace engine {

// How a drawing is coloured before it is tinted. A silhouette is white, so it takes the tint's colour.
enum class Look { Normal, Grey, Silhouette };

}  // namespace engine
