/*
 * Builds the tabs, checkbox, slider and input field. Each builder lays out the pictures and labels
 * first, then adds the component that works them, handing it references to those parts. Later
 * changes flow through signals: a tapped tab relights its row and then reports the choice, and a
 * moved slider passes its value on to the bar under it. The input field also has a late-frame
 * behaviour that follows the typed text.
 */
#include "core/theme/controls.h"

#include "core/theme/theme.h"

namespace Pawlind::theme {
namespace {

constexpr float kTabHeight = 100;
constexpr float kTabGap = 10;
constexpr Color kUnlitTabText = Color::Hex(0xf6dcb4);
constexpr Color kPlaceholder = Color::Hex(0xb59a7e);

// Keeps the end of a text that is too long for its field, where the typing goes on, in view.
class ShowEnd : public engine::Behaviour {
public:
    explicit ShowEnd(engine::Text& text) : _text(text) {}

    void OnLateFrame() override {
        // Aligned right, a text that overflows has its end at the window's edge, and the window
        // cuts off its beginning. The alignment is set only when it differs, not on every frame.
        const auto align = _text->Overflows() ? engine::TextAlign::Right : engine::TextAlign::Left;
        if (_text->Style().align != align) _text->SetAlign(align);
    }

private:
    engine::Ref<engine::Text> _text;
};

}  // namespace

void Tabs::OnAttach() {
    // Each handler keeps its tab's index, so the order of `_tabs` must not change afterwards.
    // Selecting comes before emitting, so a listener that selects another tab has the last word.
    for (int i = 0; i < std::ssize(_tabs); ++i) {
        Tab(i).clicked.Connect(*this, [this, i] {
            Select(i);
            chosen.Emit(i);
        });
    }
    // Emits nothing, so the owner has to show the first tab's contents itself.
    Select(0);
}

// Paints the whole row each time, so an index outside it leaves no tab lit.
void Tabs::Select(int index) {
    for (int i = 0; i < std::ssize(_tabs); ++i) {
        Tab(i).Face().SetPicture(i == index ? "ui/tab_on" : "ui/tab_off");
        Tab(i).Label().SetColor(i == index ? kWhite : kUnlitTabText);
    }
}

Tabs& AddTabs(Node& parent, std::string name, Vec2 at, float width, const std::vector<TabEntry>& entries) {
    Node& row = parent.AddChild(std::move(name), at, {width, kTabHeight});
    // There is one gap fewer than there are tabs, hence the gap added before dividing. Two tabs in
    // 610 give a step of 310 and tabs 300 wide, with centres at -155 and 155.
    const float step = (width + kTabGap) / static_cast<float>(entries.size());
    const Vec2 size{step - kTabGap, kTabHeight};
    std::vector<engine::Ref<UIButton>> tabs;
    float x = (size.x - width) / 2;
    for (const TabEntry& entry : entries) {
        UIButton::View view{.face = AddPicture(row, entry.name, {x, 0}, "ui/tab_off", size)};
        Node& tab = view.face->GetNode();
        view.label = AddLabel(tab, "label", {0, 2}, entry.label,
                              {.style = Number, .size = {size.x - 32, 0}, .fontSize = 38});
        tabs.emplace_back(tab.Add<UIButton>(std::move(view)));
        x += step;
    }
    return row.Add<Tabs>(std::move(tabs));
}

engine::Toggle& AddCheckbox(Node& parent, std::string name, Vec2 at, const std::string& label, float width) {
    Node& node = parent.AddChild(std::move(name), at, {width, kMinControlSize});
    Node& box = AddPicture(node, "box", {40 - width / 2, 0}, "ui/checkbox").GetNode();
    Node& tick = AddIcon(box, "tick", {8, 8}, "ui/tick", 80).GetNode();
    // The label's box ends at the right edge of the node: at a width of 460 it runs from -134 to
    // 230, and the box picture is centred at -190.
    AddLabel(node, "label", {48, 0}, label,
             {.size = {width - 96, kMinControlSize}, .align = Left, .fontSize = 32});
    return node.Add<engine::Toggle>(tick);
}

engine::Slider& AddSlider(Node& parent, std::string name, Vec2 at, float width) {
    Node& node = parent.AddChild(std::move(name), at, {width, kMinControlSize});
    // The bar's round ends lie under the knob at either end of its way.
    ProgressBar& bar = AddProgressBar(node, "bar", {}, {.size = {width + 44, 44}});
    auto& slider = node.Add<engine::Slider>(AddPicture(node, "knob", {}, "ui/knob").GetNode());
    // Both start at 0, so nothing has to be passed on before the first move.
    slider.changed.Connect(bar, &ProgressBar::SetValue);
    return slider;
}

engine::InputField& AddInputField(Node& parent, std::string name, Vec2 at, const FieldOptions& options) {
    Node& node = AddPicture(parent, std::move(name), at, "ui/field", options.size).GetNode();
    const Vec2 room{options.size.x - 60, 0};
    engine::Text& placeholder = AddLabel(node, "placeholder", {0, -2}, options.placeholder,
                                         {.size = room, .align = Left, .color = kPlaceholder});
    // The typed text lies in a window that clips it; the placeholder stays outside, directly on
    // the field.
    Node& window = node.AddChild("window", {}, {room.x, options.size.y}).SetClipsChildren(true);
    engine::Text& text = AddLabel(window, "text", {0, -2}, "", {.size = room, .align = Left});
    // What the player types is shown as it stands, not read as markup.
    text.SetRichText(false);
    window.Add<ShowEnd>(text);
    return node.Add<engine::InputField>(
        engine::InputField::View{text, placeholder.GetNode(), options.masked, options.maxCharacters});
}

}  // namespace Pawlind::theme
