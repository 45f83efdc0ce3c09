#pragma once

#include <optional>
#include <string>

#include "engine/scene/behaviour.h"
#include "meta/common/showcase.h"

namespace Pawlind {

/// Shows off a reward that has just been paid, over whatever paid it, until a tap closes it.
class CongratPanel : public engine::Behaviour {
public:
    static constexpr char kAppearState[] = "StarShop-Appear";

    struct Reward {
        /// Empty for a cat.
        std::string icon;
        std::optional<int> cat;
        /// The three lines under it, each of which may be empty. The first says how many: "x5".
        std::string quantity;
        std::string name;
        std::string description;
    };

    struct View {
        engine::Ref<engine::Animator> animator;
        theme::GoodsPicture picture;
        /// Each label's parent is its line.
        engine::Ref<engine::Text> quantity;
        engine::Ref<engine::Text> name;
        engine::Ref<engine::Text> description;
    };

    explicit CongratPanel(View view) : _view(std::move(view)) {}

    void Show(const Reward& reward) const;
    void ShowGems(int gems) const;
    void Hide() const;

private:
    View _view;
};

/// The hidden child "congrat" of `parent`, which should fill the canvas. Add it last, to cover the rest.
CongratPanel& BuildCongratPanel(engine::Node& parent);

}  // namespace Pawlind
