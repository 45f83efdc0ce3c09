#pragma once

#include <optional>
#include <string>

#include "core/theme/vignettes.h"
#include "engine/scene/node.h"

/// How the screens round the board show off goods, prizes and cats.
namespace Pawlind::theme {

/// One of the board's cats, playing an animation, with its feet at `at`.
void AddMascot(Node& parent, std::string name, Vec2 at, int id, const std::string& animation,
               float scale = 1);

/// Shows either an icon or one of the board's cats.
struct GoodsPicture {
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Figure> cat;

    /// `picture` is empty for a cat.
    void Show(const std::string& picture, std::optional<int> catId) const;
};

/// In the middle of `parent`, filling a square of that side.
GoodsPicture AddGoodsPicture(Node& parent, float size);

}  // namespace Pawlind::theme
