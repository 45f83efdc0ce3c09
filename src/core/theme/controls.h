#pragma once

#include <string>
#include <vector>

#include "core/theme/ui_button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace Pawlind::theme {

// A row of tabs of which one is lit, at first the first.
class Tabs : public engine::Behaviour {
public:
    explicit Tabs(std::vector<engine::Ref<UIButton>> tabs) : _tabs(std::move(tabs)) {}

    // Lights a tab and emits nothing.
    void Select(int index);
    UIButton& Tab(int index) const { return *_tabs.at(static_cast<std::size_t>(index)); }

    // A tab was tapped, and is lit already.
    engine::Signal<int> chosen;

    void OnAttach() override;

private:
    std::vector<engine::Ref<UIButton>> _tabs;
};

struct TabEntry {
    std::string name;
    std::string label;
};

// Tabs 100 high that share `width`.
Tabs& AddTabs(Node& parent, std::string name, Vec2 at, float width, const std::vector<TabEntry>& entries);

// A tick box, off at first, with its label to the right; all of `width` takes the tap.
engine::Toggle& AddCheckbox(Node& parent, std::string name, Vec2 at, const std::string& label,
                            float width = 460);
// A slider at 0, whose track fills up to its knob.
engine::Slider& AddSlider(Node& parent, std::string name, Vec2 at, float width = 460);

struct FieldOptions {
    Vec2 size{700, 104};
    std::string placeholder;
    bool masked = false;
    int maxCharacters = 128;
};

engine::InputField& AddInputField(Node& parent, std::string name, Vec2 at, const FieldOptions& options = {});

}  // namespace Pawlind::theme
