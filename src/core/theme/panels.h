#pragma once

#include <string>

#include "core/theme/ui_button.h"
#include "engine/ui/scroll_view.h"

namespace Pawlind::theme {

// Cream in a wooden frame. Keep its contents 50 from the edges.
Node& AddPanel(Node& parent, std::string name, Vec2 at, Vec2 size);
// A sunken area on a panel; the dark one is a stage for something bright.
Node& AddWell(Node& parent, std::string name, Vec2 at, Vec2 size);
Node& AddDarkWell(Node& parent, std::string name, Vec2 at, Vec2 size);
// A raised, outlined tile. To recolour it, give its image `Art("card", tone)`.
Node& AddCard(Node& parent, std::string name, Vec2 at, Vec2 size, Tone color = Cream);
// A light strip for a list. Its image is "ui/row"; "ui/row_lit" is the highlighted one.
Node& AddListRow(Node& parent, std::string name, Vec2 at, Vec2 size);
// A banner 144 high with a title on it. The text is the child "title" of `name`.
engine::Text& AddRibbon(Node& parent, std::string name, Vec2 at, const std::string& title, float width = 700,
                        Tone color = Berry);
// Darkens the whole canvas and stops the finger. `parent` should be centred on the canvas.
Node& AddDimmer(Node& parent, std::string name = "dimmer");

struct PopupOptions {
    Vec2 size{900, 1000};
    // No title, no ribbon.
    std::string title;
    Tone color = Berry;
    bool closeButton = true;
    // The animator's states. The first plays by itself whenever the popup is shown. The second shrinks
    // and fades it in a quarter of a second and leaves it active: hiding it is up to the caller.
    std::string showState = "show";
    std::string hideState = "hide";
    Vec2 at;
};

struct Popup {
    // Fills the canvas. Put the screen's behaviour here, and show or hide this.
    Node& root;
    // Put the contents here, 50 from the sides, 60 from the bottom and 110 from the top.
    Node& panel;
    engine::Animator& animator;
    engine::Ref<engine::Text> title;
    // Named "close". Nothing listens to it yet.
    engine::Ref<UIButton> close;
};

// A panel over a dimmer, with a ribbon and a close button. It is active: hide `root` once it is furnished.
Popup AddPopup(Node& parent, std::string name, const PopupOptions& options);
// The height at which a toast stands just under the popup's panel, clear of all that the panel holds.
float ToastHeightUnder(const Popup& popup);

// A page's header covers the canvas above this height.
inline constexpr float kPageTop = 780;

struct PageOptions {
    std::string title;
    // Also "ui/page_sky", "ui/page_leaf", "ui/page_plum", or any opaque 1080 x 1920 picture.
    std::string backdrop = "ui/page";
    bool backButton = true;
    // As for a popup; a page fades.
    std::string showState = "show";
    std::string hideState = "hide";
};

struct Page {
    Node& root;
    // Fills the canvas, under the header; put the contents here, below `kPageTop`.
    Node& body;
    // 1080 x 170, with room for a counter at {370, 0}.
    Node& header;
    engine::Animator& animator;
    engine::Text& title;
    // Named "back". Nothing listens to it yet.
    engine::Ref<UIButton> back;
};

// A screen that covers everything: a backdrop, and a wooden header with a title and a back button.
Page AddPage(Node& parent, std::string name, const PageOptions& options);

struct ListOptions {
    Vec2 size;
    // More than one makes a grid; 0 makes a single row that scrolls sideways.
    int columns = 1;
    float spacing = 14;
    // Whether it lies in a well.
    bool well = true;
};

// A scrolling list: add the items, up to `size.x - 32` wide, to its `Content()`.
engine::ScrollView& AddScrollList(Node& parent, std::string name, Vec2 at, const ListOptions& options);

inline constexpr Vec2 kToastSize{860, 140};
// As it fades, a toast rises by this much.
inline constexpr float kToastRise = 60;

struct Toast {
    Node& root;
    engine::Text& text;
    // The state and trigger `showState` pops it up, holds it and fades it, in two seconds.
    engine::Animator& animator;
};

// A message strip that stays active but unseen between plays, and never takes the finger.
Toast AddToast(Node& parent, std::string name, Vec2 at, const std::string& showState = "show");

struct Tooltip {
    Node& root;
    engine::Text& text;
};

// A speech bubble, hidden at first, whose tail points down at `tip`; moving `root` moves the tip.
Tooltip AddTooltip(Node& parent, std::string name, Vec2 tip, Vec2 size, const std::string& text = {});

}  // namespace Pawlind::theme
