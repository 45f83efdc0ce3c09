#pragma once

#include <string>

#include "core/theme/ui_button.h"

namespace Pawlind::theme {

struct ButtonOptions {
    Vec2 size{340, 120};
    std::string label;
    Tone color = Leaf;
    // Stands before the label, or alone. A button that shows only a price is an icon and a label.
    std::string icon;
    // With a currency's picture here, `price` shows beside it under the label; make the button 140 high.
    std::string currency;
    std::string price;
    // In place of the size that suits the button's height.
    float fontSize = 0;
};

// A glossy button. Below it are "label" and, when asked for, "icon", "currency" and "price".
UIButton& AddButton(Node& parent, std::string name, Vec2 at, const ButtonOptions& options);

struct IconButtonOptions {
    std::string icon;
    // Written across its lower edge; this is its `Label()`.
    std::string caption;
    Tone color = Cream;
    float size = 128;
    // A rounded square in place of the disc.
    bool square = false;
};

// A round button with an icon on it.
UIButton& AddIconButton(Node& parent, std::string name, Vec2 at, const IconButtonOptions& options);
// A button that is just a picture ("ui/arrow_left"), its `Face()`, stretched to `size`.
UIButton& AddPictureButton(Node& parent, std::string name, Vec2 at, const std::string& picture, Vec2 size);
// The berry cross.
UIButton& AddCloseButton(Node& parent, std::string name, Vec2 at);
// An unseen button that fills its parent and does not move: "tap anywhere".
engine::Button& AddTapArea(Node& parent, std::string name);

}  // namespace Pawlind::theme
