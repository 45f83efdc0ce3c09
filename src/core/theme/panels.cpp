/*
 * Builds the larger surfaces: panels, popups, pages, scroll lists, toasts and tooltips. The plain
 * ones are a single framed picture; popups, pages and toasts add an animator on their root, with a
 * resting state beside states whose names the caller chooses. Popups and pages begin in their show
 * state, while a toast begins at rest, unseen, until its show state is played. The larger builders
 * return references to the parts, for the caller to fill and play.
 */
#include "core/theme/panels.h"

#include <vector>

#include "core/theme/theme.h"

namespace Pawlind::theme {
namespace {

using engine::Animator;
using engine::Clip;
using engine::Ease;
using engine::TimeBase;

constexpr float kShowSeconds = 0.32f;
constexpr float kHideSeconds = 0.25f;
constexpr float kHeaderHeight = 190;

Node& AddFrame(Node& parent, std::string name, Vec2 at, const std::string& picture, Vec2 size) {
    return AddPicture(parent, std::move(name), at, picture, size).GetNode();
}

// A ribbon across the panel's top edge, with a cat's ears showing over it.
engine::Text& AddPopupTitle(Node& panel, const PopupOptions& options) {
    // The ribbon stops 90 short of the panel's sides, up to a limit: a panel 900 wide gets 720,
    // one 1000 wide gets 760.
    const float width = std::min(options.size.x - 180, 760.f);
    // Added before the ribbon, so that it covers their lower parts. One picture serves for both
    // ears: the left keeps its scale of 1, and the right is mirrored by -1.
    for (const float side : {-1.f, 1.f}) {
        Node& ear =
            AddPicture(panel, "ear", {side * (width / 2 - 150), 62}, Art("ear", options.color)).GetNode();
        ear.SetAnchor({0.5f, 1}).SetScale({-side, 1});
    }
    engine::Text& title = AddRibbon(panel, "ribbon", {0, -26}, options.title, width, options.color);
    // `AddRibbon` returns the text, so its parent is the ribbon. Anchored to the panel's top edge,
    // the ribbon keeps its place there at any panel height.
    title.GetNode().Parent()->SetAnchor({0.5f, 1});
    return title;
}

Animator& AnimatePopup(Node& root, Node& dimmer, Node& panel, const PopupOptions& options) {
    // The panel pops in the same way whether the backdrop fades in with it or is dark already.
    const auto popIn = [&](std::vector<engine::Key<float>> dimmerKeys) {
        // The panel is fully opaque after 0.1 s but goes on growing, a little past its full size
        // and back, until 0.32 s.
        return Clip(kShowSeconds)
            .Scale(panel, {{0, 0.7f}, {kShowSeconds, 1, Ease::OutBack}})
            .Alpha(panel, {{0, 0}, {0.1f, 1}})
            .Alpha(dimmer, std::move(dimmerKeys));
    };
    // The resting state sets every property the other clips change; without one of them, a popup
    // put to rest halfway through its entrance could stay small or faint. On hiding, the backdrop
    // begins to fade at 0.08 s and the panel at 0.14 s, and both are gone at 0.25 s.
    return root.Add<Animator>(TimeBase::Real)
        .AddState(kRestState, Clip().Scale(panel, {{0, 1}}).Alpha(panel, {{0, 1}}).Alpha(dimmer, {{0, 1}}))
        .AddState(options.showState, popIn({{0, 0}, {0.18f, 1}}))
        .AddState(kFollowOnState, popIn({{0, 1}}))
        .AddState(options.hideState, Clip(kHideSeconds)
                                         .Scale(panel, {{0, 1}, {kHideSeconds, 0.7f, Ease::InBack}})
                                         .Alpha(panel, {{0.14f, 1}, {kHideSeconds, 0}})
                                         .Alpha(dimmer, {{0.08f, 1}, {kHideSeconds, 0}}))
        .SetEntryState(options.showState);
}

}  // namespace

Node& AddPanel(Node& parent, std::string name, Vec2 at, Vec2 size) {
    // Taps on the panel's empty parts stop here and do not reach the dimmer behind it.
    return AddFrame(parent, std::move(name), at, "ui/panel", size).SetCatchesPointer(true);
}

Node& AddWell(Node& parent, std::string name, Vec2 at, Vec2 size) {
    return AddFrame(parent, std::move(name), at, "ui/well", size);
}

Node& AddDarkWell(Node& parent, std::string name, Vec2 at, Vec2 size) {
    return AddFrame(parent, std::move(name), at, "ui/well_dark", size);
}

Node& AddCard(Node& parent, std::string name, Vec2 at, Vec2 size, Tone color) {
    return AddFrame(parent, std::move(name), at, Art("card", color), size);
}

Node& AddListRow(Node& parent, std::string name, Vec2 at, Vec2 size) {
    return AddFrame(parent, std::move(name), at, "ui/row", size);
}

engine::Text& AddRibbon(Node& parent, std::string name, Vec2 at, const std::string& title, float width,
                        Tone color) {
    // The text keeps 128 clear of either end: a ribbon 760 wide leaves 504 for the title.
    Node& ribbon = AddFrame(parent, std::move(name), at, Art("ribbon", color), {width, 144});
    return AddLabel(ribbon, "title", {0, 16}, title,
                    {.style = Title, .size = {width - 256, 0}, .fontSize = 56, .outline = OutlineOn(color)});
}

Node& AddDimmer(Node& parent, std::string name) {
    engine::Image& dimmer = AddPicture(parent, std::move(name), {}, "", engine::kCanvasSize);
    dimmer.SetColor(kDimmer);
    // Catches taps over the whole canvas, so that nothing behind a popup answers them.
    return dimmer.GetNode().SetCatchesPointer(true);
}

Popup AddPopup(Node& parent, std::string name, const PopupOptions& options) {
    Node& root = parent.AddChild(std::move(name), {}, engine::kCanvasSize);
    // Added before the panel, so it lies behind it. They are siblings, which lets the panel swell
    // or shrink while the backdrop keeps its size.
    Node& dimmer = AddDimmer(root);
    // `ShowWithPulse` and `HideWithPulse` find the panel by this name.
    Node& panel = AddPanel(root, "panel", options.at, options.size);
    Popup popup{root, panel, AnimatePopup(root, dimmer, panel, options)};
    // The title and the close button are children of the panel, so they scale and fade with it.
    // Their references stay empty when they are not asked for.
    if (!options.title.empty()) {
        popup.title = AddPopupTitle(panel, options);
    }
    if (options.closeButton) {
        popup.close = AddCloseButton(panel, "close", {-28, -26});
        // Anchored to the top right corner, the button's centre lies 28 in from the side and 26
        // down.
        popup.close->GetNode().SetAnchor({1, 1});
    }
    return popup;
}

float ToastHeightUnder(const Popup& popup) {
    // Off the panel's wooden rim, which the strip only reaches as it fades.
    constexpr float kGap = 25;
    // Takes the panel's position as its centre. A panel 1000 high at height 0 ends at -500, and
    // the toast's upper edge then lies at -525.
    const float bottom = popup.panel.AnchoredPosition().y - popup.panel.Size().y / 2;
    return bottom - kGap - kToastSize.y / 2;
}

Page AddPage(Node& parent, std::string name, const PageOptions& options) {
    Node& root = parent.AddChild(std::move(name), {}, engine::kCanvasSize);
    // Covers the canvas and catches taps, so the screen behind a page gets none.
    AddFrame(root, "backdrop", {}, options.backdrop, engine::kCanvasSize)
        .SetOpaque(true)
        .SetCatchesPointer(true);
    // Added before the header, so contents that reach up pass beneath it.
    Node& body = AddLayer(root, "body");

    const float top = engine::kCanvasRect.max.y;
    // Its centre lies 85 below the canvas's top, half its height, so the two upper edges meet.
    Node& header =
        root.AddChild("header", {0, top - 85}, {engine::kCanvasSize.x, 170}).SetCatchesPointer(true);
    // The board is 190 high and set 10 lower, so it meets the header's upper edge and hangs 20
    // below its lower one.
    AddFrame(header, "board", {0, -10}, "ui/header", {engine::kCanvasSize.x, kHeaderHeight});
    engine::Text& title =
        AddLabel(header, "title", {0, 6}, options.title, {.style = Title, .size = {400, 0}});

    // These clips change only the root's alpha, so one key is enough to put the page at rest.
    Animator& animator =
        root.Add<Animator>(TimeBase::Real)
            .AddState(kRestState, Clip().Alpha(root, {{0, 1}}))
            .AddState(options.showState, Clip(0.15f).Alpha(root, {{0, 0}, {0.15f, 1}}))
            .AddState(options.hideState, Clip(kHideSeconds).Alpha(root, {{0, 1}, {kHideSeconds, 0}}))
            .SetEntryState(options.showState);
    Page page{root, body, header, animator, title};
    if (options.backButton) {
        page.back =
            AddIconButton(header, "back", {-450, 4}, {.icon = "icons/back", .color = Berry, .size = 116});
    }
    return page;
}

engine::ScrollView& AddScrollList(Node& parent, std::string name, Vec2 at, const ListOptions& options) {
    // No columns means a single row that scrolls sideways.
    const bool sideways = options.columns == 0;
    // The items are cut off just inside the well's rim.
    const float rim = options.well ? 6 : 0;
    // The well is a sibling of the list, not its parent or child, so it neither scrolls nor gets
    // cut off. Its name is made here because the next statement moves `name` away.
    if (options.well) AddWell(parent, name + "-well", at, options.size);
    auto& list = parent.AddChild(std::move(name), at, options.size - Vec2{rim, rim} * 2)
                     .Add<engine::ScrollView>(sideways ? engine::Axis::Horizontal : engine::Axis::Vertical);
    // The content grows with its items along the direction of scrolling only.
    list.Content().Add<engine::LayoutGroup>(engine::Layout{.columns = options.columns,
                                                           .spacing = {options.spacing, options.spacing},
                                                           .padding = {10, 14},
                                                           .fitWidth = sideways,
                                                           .fitHeight = !sideways});
    return list;
}

Toast AddToast(Node& parent, std::string name, Vec2 at, const std::string& showState) {
    // The pointer passes through, so a toast does not block what lies under it.
    Node& root = parent.AddChild(std::move(name), at, kToastSize).SetIgnoresPointer(true);
    // The strip moves and fades inside the root, so the place given to the root is left alone.
    Node& strip = AddFrame(root, "strip", {}, "ui/toast", root.Size()).SetAlpha(0);
    engine::Text& text =
        AddLabel(strip, "text", {0, 4}, "", {.style = Number, .size = {780, 104}, .outline = kNight});
    // The strip pops in within 0.25 s, stays until 1.7 s, then rises and fades until 2 s. Rest
    // sets only the alpha, since the scale and place of an unseen strip do not matter.
    Animator& animator =
        root.Add<Animator>(TimeBase::Real)
            .AddState(kRestState, Clip().Alpha(strip, {{0, 0}}))
            .AddState(showState, Clip(2)
                                     .Scale(strip, {{0, 0.7f}, {0.25f, 1, Ease::OutBack}})
                                     .Move(strip, {{1.7f, {}}, {2, {0, kToastRise}, Ease::InQuad}})
                                     .Alpha(strip, {{0, 0}, {0.1f, 1}, {1.7f, 1}, {2, 0}}))
            .SetEntryState(kRestState);
    return {root, text, animator};
}

Tooltip AddTooltip(Node& parent, std::string name, Vec2 tip, Vec2 size, const std::string& text) {
    // The root's position is the point the tooltip speaks of. It starts hidden, and the caller has
    // to switch it on.
    Node& root = parent.AddChild(std::move(name), tip).SetIgnoresPointer(true).SetActive(false);
    // Half its height and 22 more puts the bubble's lower edge 22 above the tip, whatever its
    // size, which leaves room for the tail.
    Node& bubble = AddFrame(root, "bubble", {0, size.y / 2 + 22}, "ui/tooltip", size);
    AddPicture(bubble, "tail", {0, -6.5f}, "ui/tooltip_tail").GetNode().SetAnchor({0.5f, 0});
    return {root, AddLabel(bubble, "text", {0, 2}, text, {.size = size - Vec2{48, 32}, .fontSize = 32})};
}

}  // namespace Pawlind::theme
