/*
 * Builds the basic pieces of the interface as child nodes: labels, pictures, portraits, layout
 * groups and small compounds of these. Label options are first resolved into an engine text style,
 * and the compounds go through the same label and picture functions as other callers. A label
 * checks whether its parent is a layout group when it is made, so the group must be set up before
 * its labels are added.
 */
#include "core/theme/basics.h"

#include <array>

#include "core/theme/theme.h"
#include "engine/figure/figure.h"

namespace Pawlind::theme {
namespace {

// What a label style stands for unless the options override it: size, text colour and whether it
// has an outline.
struct StyleEntry {
    float size;
    Color color;
    bool outlined;
};

// In the order of `LabelStyle`.
constexpr std::array<StyleEntry, 6> kStyles{{
    {64, kWhite, true},
    {44, kInk, false},
    {36, kInk, false},
    {30, kSoftInk, false},
    {40, kWhite, true},
    {30, kWhite, true},
}};
// Indexed by the value of `Align`, so the order here must match that enum.
constexpr std::array kAligns{engine::TextAlign::Left, engine::TextAlign::Centre, engine::TextAlign::Right};

// Makes a label as wide as its text, so that a row can make room for it.
class HugText : public engine::Behaviour {
public:
    explicit HugText(engine::Text& text) : _text(text) {}

    void OnShow() override { OnFrame(); }
    void OnFrame() override {
        // Measuring is skipped while the text is unchanged, so a label that stands still costs one
        // string comparison a frame. `_measured` starts empty, so an empty label keeps its width
        // of 0 until it gets a text.
        if (_measured == _text->GetText()) return;
        _measured = _text->GetText();
        // Only the width follows the text; the height that AddLabel chose is kept.
        GetNode().SetSize({std::ceil(_text->PreferredWidth()), GetNode().Size().y});
    }

private:
    engine::Ref<engine::Text> _text;
    std::string _measured;
};

engine::TextStyle StyleFor(const LabelOptions& options) {
    const StyleEntry& entry = kStyles.at(static_cast<std::size_t>(options.style));
    // A fontSize of 0 or less means the style's own size. The lower limit applies to either, so an
    // explicit size below kMinTextSize is raised to it.
    const float size = std::max(options.fontSize > 0 ? options.fontSize : entry.size, kMinTextSize);
    // The outline grows with the text: size 40 gives 1.5 + 3.2 = 4.7. An outline colour in the
    // options turns it on even for the brown styles, while outlined styles without one use kInk.
    // Wrapping needs both a width and a height, as a box without one of them has no area to fill.
    return {.size = size,
            .color = options.color.value_or(entry.color),
            .outlineColor = options.outline.value_or(kInk),
            .outlineWidth = entry.outlined || options.outline ? 1.5f + size * 0.08f : 0,
            .align = kAligns.at(static_cast<std::size_t>(options.align)),
            .wrap = options.size.x > 0 && options.size.y > 0,
            .minSize = kMinTextSize};
}

// Rows, columns and grids all come through here, so each fits its width and height to its
// children, whatever the layout passed in says.
Node& AddGroup(Node& parent, std::string name, Vec2 at, engine::Layout layout) {
    layout.fitWidth = layout.fitHeight = true;
    Node& group = parent.AddChild(std::move(name), at);
    group.Add<engine::LayoutGroup>(layout);
    return group;
}

}  // namespace

engine::Text& AddLabel(Node& parent, std::string name, Vec2 at, const std::string& text,
                       const LabelOptions& options) {
    const engine::TextStyle style = StyleFor(options);
    // Only the direct parent counts; a group further up does not change how the label is sized.
    const bool inGroup = parent.Get<engine::LayoutGroup>() != nullptr;
    // Left without a height, a label may hold as many lines as its text has; in a group it must take up room.
    const float height = options.size.y == 0 && inGroup ? style.size * style.lineSpacing : options.size.y;
    Node& node = parent.AddChild(std::move(name), at, {options.size.x, height});
    auto& label = node.Add<engine::Text>(text, style);
    // A label with a given width keeps it even in a group. One without would otherwise take up no
    // width, and its neighbours would be placed over its text.
    if (inGroup && options.size.x == 0) node.Add<HugText>(label);
    return label;
}

engine::Image& AddPicture(Node& parent, std::string name, Vec2 at, const std::string& picture, Vec2 size) {
    auto& image = parent.AddChild(std::move(name), at, size).Add<engine::Image>(picture);
    // A zero size stands for the picture's own size, so it cannot be used to make an invisible
    // picture.
    return size == Vec2{} ? image.SetNativeSize() : image;
}

engine::Image& AddIcon(Node& parent, std::string name, Vec2 at, const std::string& picture, float size) {
    return AddPicture(parent, std::move(name), at, picture, {size, size}).SetPreserveAspect(true);
}

engine::Image& AddPlate(Node& parent, std::string name, Vec2 at, Vec2 size, Color color) {
    return parent.AddChild(std::move(name), at, size).Add<engine::Image>("ui/plate", color);
}

engine::Figure& AddPortrait(Node& parent, std::string name, Vec2 at, const std::string& figure,
                            const PortraitOptions& options) {
    const Vec2 size{options.size, options.size};
    auto& portrait =
        parent.AddChild(std::move(name), at, size).Add<engine::Figure>(figure, options.skin).FitInto(size);
    // With no animation named, none is started and the figure stays in its rest pose. Otherwise it
    // loops on track 0.
    if (!options.animation.empty()) portrait.SetAnimation(0, options.animation, true);
    return portrait;
}

Node& AddLayer(Node& parent, std::string name) {
    return parent.AddChild(std::move(name)).Stretch();
}

Node& AddRow(Node& parent, std::string name, Vec2 at, float spacing) {
    return AddGroup(parent, std::move(name), at, engine::Layout::Row(spacing));
}

Node& AddColumn(Node& parent, std::string name, Vec2 at, float spacing) {
    return AddGroup(parent, std::move(name), at, engine::Layout::Column(spacing));
}

Node& AddGrid(Node& parent, std::string name, Vec2 at, int columns, Vec2 spacing) {
    return AddGroup(parent, std::move(name), at, engine::Layout::Grid(columns, spacing));
}

Node& AddNoticeDot(Node& owner, std::string name) {
    // Once anchored to the top right corner, the dot's centre lies 16 to the left of it and 16
    // below. Half of 48 is 24, so the dot sticks out 8 past both edges.
    Node& dot = AddPicture(owner, std::move(name), {-16, -16}, "ui/notice", {48, 48}).GetNode();
    AddPulse(dot, 1.15f);
    // The dot starts inactive, so the caller keeps the returned node and activates it when there
    // is something to notice.
    return dot.SetAnchor({1, 1}).SetActive(false);
}

engine::Text& AddBadge(Node& parent, std::string name, Vec2 at, const std::string& text, float width) {
    Node& badge = AddPicture(parent, std::move(name), at, "ui/badge", {width, 56}).GetNode();
    // The text gets 10 of room on either side: a badge 96 wide leaves 76 for it. With the height
    // left at 0 it stays on one line, so a long text does not run on below the pill.
    return AddLabel(badge, "label", {}, text,
                    {.style = Tag, .size = {width - 20, 0}, .outline = OutlineOn(Berry)});
}

engine::Text& AddAmount(Node& parent, std::string name, Vec2 at, const std::string& icon,
                        const std::string& text, float fontSize) {
    // Gap and icon scale with the text: at size 40 the gap is 10 and the icon 56. The label is
    // given no width, so it hugs its text, and the row can stay centred when the amount grows from
    // "9" to "1000".
    Node& row = AddRow(parent, std::move(name), at, fontSize * 0.25f);
    AddIcon(row, "icon", {}, icon, fontSize * 1.4f);
    return AddLabel(row, "amount", {}, text, {.style = Number, .fontSize = fontSize});
}

}  // namespace Pawlind::theme
