/*
 * Builds the theme's tappable widgets as small node trees. A picture becomes the face, texts and
 * icons become its children, and the `UIButton` goes onto the face's node last, once its view
 * refers to all those parts. Where an icon stands beside a text, a layout behaviour on the same
 * node centres the pair again late in each frame, since either may be changed or hidden after the
 * button is built. The tap area is the exception: a bare engine button on a layer, with no view.
 */
#include "core/theme/buttons.h"

#include "core/theme/theme.h"

namespace Pawlind::theme {
namespace {

// A button's face lies this far above its centre, because of the lip below it.
constexpr float kFaceLift = 8;
// Kept free at either side, so a button 340 wide leaves 292 for its contents.
constexpr float kSideMargin = 24;
constexpr float kIconGap = 8;

// Centres an icon and a text as one, and narrows the text when the two would not fit.
class IconAndText : public engine::Behaviour {
public:
    IconAndText(engine::Image& icon, engine::Text& text, float width)
        : _icon(icon), _text(text), _width(width) {}

    // Lays the pair out on showing too, without waiting for the next late frame.
    void OnShow() override { OnLateFrame(); }
    void OnLateFrame() override {
        Node& icon = _icon->GetNode();
        Node& text = _text->GetNode();
        const float lead = icon.IsActive() ? icon.Size().x + kIconGap : 0;
        // A hidden text counts as minus one gap, which cancels the gap in `lead`: an icon 60 wide
        // alone gives 68 - 8, so it starts at -30 and its centre is at 0. With a text 100 wide
        // beside it the pair takes 168, the icon goes to -54 and the text to 34.
        const float textWidth =
            text.IsActive() ? std::min(_text->PreferredWidth(), _width - lead) : -kIconGap;
        const float left = -(lead + textWidth) / 2;
        icon.SetAnchoredPosition({left + icon.Size().x / 2, icon.AnchoredPosition().y});
        // The box gets all the room beside the icon, not just the measured width, while its centre
        // follows the words. That fits a text set in the middle of its box.
        text.SetSize({_width - lead, text.Size().y});
        text.SetAnchoredPosition({left + lead + textWidth / 2, text.AnchoredPosition().y});
    }

private:
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _text;
    float _width;
};

engine::Text& AddButtonText(Node& button, std::string name, float y, const std::string& text,
                            float fontSize) {
    return AddLabel(button, std::move(name), {0, y}, text,
                    {.style = Number, .size = {button.Size().x - 2 * kSideMargin, 0}, .fontSize = fontSize});
}

// A button with two rows can carry two of these, one for each row. They move their parts only
// sideways, so the rows keep their heights.
void LineUp(Node& button, engine::Image& icon, engine::Text& text) {
    button.Add<IconAndText>(icon, text, button.Size().x - 2 * kSideMargin);
}

}  // namespace

UIButton& AddButton(Node& parent, std::string name, Vec2 at, const ButtonOptions& options) {
    const Vec2 size{options.size.x, std::max(options.size.y, kMinControlSize)};
    UIButton::View view{.faceKind = "button", .tone = options.color};
    view.face = AddPicture(parent, std::move(name), at, Art("button", options.color), size);
    Node& node = view.face->GetNode();

    // The currency decides: a price given without one is not shown.
    const bool priced = !options.currency.empty();
    const bool twoLines = priced && !options.label.empty();
    // With one line, a button 120 high gets an icon of 67.2 and a font of 44.4. With two lines,
    // one 140 high gets 47.6 and 35, and its rows lie at 31.1 and -15.1.
    const float lineHeight = twoLines ? size.y * 0.34f : size.y * 0.56f;
    const float fontSize =
        options.fontSize > 0 ? options.fontSize : std::clamp(size.y * (twoLines ? 0.25f : 0.37f), 32.f, 60.f);
    const float spread = twoLines ? size.y * 0.165f : 0;

    // Added even when the label is empty, so the view has a text to refer to.
    view.label = AddButtonText(node, "label", kFaceLift + spread, options.label, fontSize);
    if (!options.icon.empty()) {
        view.icon = AddIcon(node, "icon", {0, kFaceLift + spread}, options.icon, lineHeight);
        LineUp(node, *view.icon, *view.label);
    }
    if (priced) {
        view.price = AddButtonText(node, "price", kFaceLift - spread, options.price, fontSize);
        engine::Image& currency =
            AddIcon(node, "currency", {0, kFaceLift - spread}, options.currency, lineHeight);
        LineUp(node, currency, *view.price);
        // The button's own icon goes first; the currency stands in only when there is none.
        if (!view.icon) view.icon = currency;
    }
    return node.Add<UIButton>(std::move(view));
}

UIButton& AddIconButton(Node& parent, std::string name, Vec2 at, const IconButtonOptions& options) {
    const float size = options.size;
    UIButton::View view{
        .faceKind = options.square ? "button" : "round", .tone = options.color, .labelOnFace = false};
    view.face = AddPicture(parent, std::move(name), at, Art(view.faceKind, options.color), {size, size});
    Node& node = view.face->GetNode();
    const bool captioned = !options.caption.empty();
    // A caption makes the icon bigger and lifts it: at size 128 it is 92.16 at height 11.52,
    // against 79.36 at 6.4 without one.
    view.icon = AddIcon(node, "icon", {0, size * (captioned ? 0.09f : 0.05f)}, options.icon,
                        size * (captioned ? 0.72f : 0.62f));
    // The caption's centre lies 14 above the lower edge, and its box reaches 28 past the face on
    // either side.
    view.label =
        AddLabel(node, "label", {0, 14 - size / 2}, options.caption, {.style = Tag, .size = {size + 56, 0}});
    return node.Add<UIButton>(std::move(view));
}

UIButton& AddPictureButton(Node& parent, std::string name, Vec2 at, const std::string& picture, Vec2 size) {
    engine::Image& face = AddPicture(parent, std::move(name), at, picture, size);
    return face.GetNode().Add<UIButton>(UIButton::View{.face = face});
}

UIButton& AddCloseButton(Node& parent, std::string name, Vec2 at) {
    return AddPictureButton(parent, std::move(name), at, "ui/close", {112, 112});
}

engine::Button& AddTapArea(Node& parent, std::string name) {
    return AddLayer(parent, std::move(name)).Add<engine::Button>();
}

}  // namespace Pawlind::theme
