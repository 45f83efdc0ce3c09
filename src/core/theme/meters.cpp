/*
 * Builds progress bars, star rows and currency counters. Bars and star rows keep references to
 * their pictures in a component, through which they are changed later; a counter has no component,
 * and its caller sets the amount through the returned parts. A bar's track is laid out at the
 * height of its picture and then scaled as a whole, so the fill is measured in the track's own
 * units, before scaling.
 */
#include "core/theme/meters.h"

#include "core/theme/theme.h"

namespace Pawlind::theme {
namespace {

// The heights at which the bar's pictures are drawn; other heights scale them whole, to keep the ends round.
constexpr float kTrackHeight = 52;
constexpr float kFillHeight = 40;

}  // namespace

void ProgressBar::SetValue(float value) {
    // Not-a-number is caught first, as clamping by comparison need not remove it.
    _value = std::isnan(value) ? 0 : engine::Clamp01(value);
    Node& fill = _view.fill->GetNode();
    // The fill keeps 6 free at either end of the track. On a track 500 wide that leaves 488, and a
    // value of 0.5 makes the fill 264 wide. It is never narrower than its height, which keeps its
    // ends round, so at 0 it must be hidden.
    const float room = fill.Parent()->Size().x - (kTrackHeight - kFillHeight);
    fill.SetActive(_value > 0).SetSize({engine::Lerp(kFillHeight, room, _value), kFillHeight});
}

void ProgressBar::SetLabel(const std::string& text) const {
    _view.label->SetText(text);
}

void ProgressBar::SetTone(Tone tone) const {
    _view.fill->SetPicture(Art("bar", tone));
}

ProgressBar& AddProgressBar(Node& parent, std::string name, Vec2 at, const BarOptions& options) {
    Node& node = parent.AddChild(std::move(name), at, options.size);
    // A bar of 250 by 26 has a scale of 0.5: its track is 500 by 52 inside and looks the right
    // size once scaled.
    const float scale = options.size.y / kTrackHeight;
    Node& track =
        AddPicture(node, "track", {}, "ui/bar_track", options.size / scale).GetNode().SetScale(scale);
    engine::Image& fill =
        AddPicture(track, "fill", {(kTrackHeight - kFillHeight) / 2, 0}, Art("bar", options.color));
    // Held by its left end, so a change of width moves only the right end.
    fill.GetNode().SetAnchor({0, 0.5f}).SetPivot({0, 0.5f});
    // A child of the unscaled node, so the track's scale does not touch its font size.
    engine::Text& label =
        AddLabel(node, "label", {}, options.label,
                 {.style = Tag, .size = {options.size.x - 20, 0}, .fontSize = options.size.y * 0.6f});
    auto& bar = node.Add<ProgressBar>(ProgressBar::View{fill, label});
    // Needs the finished tree, as it reads the track's width from the fill's parent.
    bar.SetValue(options.value);
    return bar;
}

void StarRow::SetLit(int count) const {
    // The count runs down along the row: with 2, the first two stars are lit. Zero or less lights
    // none, and a count above the row's length lights all.
    for (const auto& star : _stars) star->SetPicture(count-- > 0 ? "icons/star" : "icons/star_empty");
}

StarRow& AddStarRow(Node& parent, std::string name, Vec2 at, int count, float starSize) {
    const auto stars = static_cast<float>(count);
    Node& row = parent.AddChild(std::move(name), at, {starSize * stars, starSize});
    std::vector<engine::Ref<engine::Image>> images;
    for (int i = 0; i < count; ++i) {
        // Centres the row: three stars of 64 lie at -64, 0 and 64.
        const float x = (static_cast<float>(i) - (stars - 1) / 2) * starSize;
        images.emplace_back(AddIcon(row, "star" + std::to_string(i), {x, 0}, "icons/star_empty", starSize));
    }
    return row.Add<StarRow>(std::move(images));
}

Counter AddCounter(Node& parent, std::string name, Vec2 at, const CounterOptions& options) {
    const float half = options.width / 2;
    Node& root = parent.AddChild(std::move(name), at, {options.width, 76});
    AddPicture(root, "pill", {}, "ui/pill", {options.width - 8, 76});
    // The amount lies between the icon and the right end. At a width of 300 its box is 196 wide,
    // centred at 32; with a plus button it is 144 wide, centred at 6.
    const float left = 84 - half;
    const float right = half - (options.plusButton ? 72 : 20);
    engine::Text& amount = AddLabel(root, "amount", {(left + right) / 2, 0}, "0",
                                    {.style = Heading, .size = {right - left, 0}, .fontSize = 38});
    Counter counter{root, amount, AddIcon(root, "icon", {38 - half, 2}, options.icon, 92)};
    if (options.plusButton) {
        // The finger gets more room than the eye.
        Node& plus = root.AddChild("add", {half - 34, 0}, {kMinControlSize, kMinControlSize});
        UIButton::View view{.face = AddPicture(plus, "face", {}, Art("round", Leaf), {78, 78}),
                            .faceKind = "round"};
        view.icon = AddIcon(plus, "icon", {0, 3}, "icons/plus", 50);
        counter.plus = plus.Add<UIButton>(std::move(view));
    }
    return counter;
}

}  // namespace Pawlind::theme
