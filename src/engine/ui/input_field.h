#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/input.h"

namespace engine {

class Text;

// A line of text that the player edits at its end. A tap gives it the keys; a press elsewhere takes them
// away. Tab moves on to the next field on the screen.
class InputField : public Control {
public:
    struct View {
        // Shows what is typed; its tags should be off.
        Ref<Text> text;
        // Shown while the field is empty and has no focus.
        Ref<Node> placeholder;
        bool masked = false;
        int maxCharacters = 128;
    };

    explicit InputField(View view) : _view(std::move(view)) {}

    const std::string& GetText() const { return _text; }
    void SetText(const std::string& text);
    bool HasFocus() const { return Focused() == this; }
    void Focus();
    // The field that has the keys, or null.
    static InputField* Focused();

    Signal<const std::string&> changed;
    // Enter was pressed.
    Signal<> submitted;

    void OnShow() override { Refresh(); }
    void OnHide() override { Blur(); }
    void OnFrame() override;
    void OnPointerDown(const Pointer&) override { Focus(); }

private:
    void Blur();
    void OnKey(EditKey key);
    void FocusNext();
    void Refresh();

    View _view;
    std::string _text;
};

}  // namespace engine
