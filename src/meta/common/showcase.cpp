/*
 * Puts the board's cats on other screens, either as a looping mascot or as one half of a picture
 * that switches between an icon and a cat.
 */
#include "meta/common/showcase.h"

#include "core/theme/theme.h"
#include "merge/board/cat_figure.h"

namespace Pawlind::theme {
namespace {

// The side of the square that a cat's figure fills at scale 1.
constexpr float kCatSize = 240;

}  // namespace

void AddMascot(Node& parent, std::string name, Vec2 at, int id, const std::string& animation, float scale) {
    engine::Figure& cat = AddCatFigure(parent, std::move(name), at, scale);
    DressAs(cat, id);
    cat.SetAnimation(0, animation, true);
}

void GoodsPicture::Show(const std::string& picture, std::optional<int> catId) const {
    icon->SetPicture(picture);
    cat->GetNode().SetActive(catId.has_value());
    if (catId) DressAs(*cat, *catId);
}

GoodsPicture AddGoodsPicture(Node& parent, float size) {
    // Both children share the square: for a size of 120 the cat stands at y 14 - 60 = -46 with
    // scale 120 / 240 = 0.5.
    return {AddIcon(parent, "icon", {0, 6}, "", size),
            AddCatFigure(parent, "cat", {0, 14 - size / 2}, size / kCatSize)};
}

}  // namespace Pawlind::theme
