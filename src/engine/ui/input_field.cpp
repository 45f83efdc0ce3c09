/*
 * Edits a line of text while its field has the focus. One slot per game names that field; taking
 * the focus connects it to the input's signals and losing it disconnects them, so keys reach just
 * the holder. Typed text and backspace both go through `SetText`, which cleans the line, redraws
 * it and reports a change.
 */
#include "engine/ui/input_field.h"

#include "engine/render/text.h"
#include "engine/scene/draw_order.h"
#include "engine/scene/node.h"
#include "engine/scene/per_game.h"

namespace engine {
namespace {

constexpr int kBlinkSteps = 30;

struct KeyboardFocus {
    Ref<InputField> field;
};

// UTF-8 marks the later bytes of a character as 10xxxxxx: "é" is C3 A9, and only C3 starts a
// character.
bool StartsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

// The first `limit` characters, less line breaks and other control characters.
std::string OneLine(const std::string& text, int limit) {
    std::string line;
    for (const char byte : text) {
        // Without the cast, bytes from 0x80 up could be negative and would be dropped as control
        // characters.
        if (static_cast<unsigned char>(byte) < ' ') continue;
        // Counts characters, not bytes, and stops ahead of the first one too many, so none is cut
        // in half.
        if (StartsCharacter(byte) && --limit < 0) break;
        line += byte;
    }
    return line;
}

std::string WithoutLastCharacter(std::string text) {
    while (!text.empty() && !StartsCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
    return text;
}

}  // namespace

InputField* InputField::Focused() {
    return PerGame<KeyboardFocus>().field.Get();
}

void InputField::SetText(const std::string& text) {
    const std::string line = OneLine(text, _view.maxCharacters);
    if (std::exchange(_text, line) == line) return;
    Refresh();
    changed.Emit(line);
}

void InputField::Focus() {
    if (HasFocus() || !IsInteractable() || !IsLive()) return;
    // The other field goes first, because `Blur` does nothing once the slot names someone else.
    if (InputField* other = Focused()) other->Blur();
    PerGame<KeyboardFocus>().field = this;
    Input& input = PerGame<Input>();
    input.typed.Connect(*this, [this](const std::string& text) { SetText(_text + text); });
    input.keyPressed.Connect(*this, &InputField::OnKey);
    input.pressedOn.Connect(*this, [this](Node* hit) {
        if (!hit || !hit->IsWithin(GetNode())) Blur();
    });
    Refresh();
}

void InputField::Blur() {
    if (!HasFocus()) return;
    PerGame<KeyboardFocus>().field = nullptr;
    Input& input = PerGame<Input>();
    input.typed.Disconnect(*this);
    input.keyPressed.Disconnect(*this);
    input.pressedOn.Disconnect(*this);
    Refresh();
}

void InputField::OnKey(EditKey key) {
    switch (key) {
        case EditKey::Backspace:
            return SetText(WithoutLastCharacter(_text));
        case EditKey::Tab:
            return FocusNext();
        case EditKey::Enter:
            Blur();
            return submitted.Emit();
    }
}

void InputField::FocusNext() {
    std::vector<DrawItem> targets;
    CollectPointerTargets(targets);
    const auto own = std::ranges::find(targets, &GetNode(), &DrawItem::node);
    if (own == targets.end()) return;
    // The search starts just after this field and wraps round: with fields A, B and C and the
    // focus on B, it tries C, then A, then B itself.
    std::rotate(targets.begin(), own + 1, targets.end());
    for (const DrawItem& target : targets) {
        if (auto* field = target.node->Get<InputField>()) return field->Focus();
    }
}

void InputField::OnFrame() {
    if (HasFocus() && StepCount() % kBlinkSteps == 0) Refresh();
}

void InputField::Refresh() {
    std::string shown =
        _view.masked ? std::string(std::ranges::count_if(_text, StartsCharacter), '*') : _text;
    // With 30 steps to a phase, the cursor shows in steps 0 to 29 and is gone in 30 to 59.
    if (HasFocus() && StepCount() / kBlinkSteps % 2 == 0) shown += '|';
    _view.text->SetText(shown);
    if (_view.placeholder) _view.placeholder->SetActive(_text.empty() && !HasFocus());
}

}  // namespace engine
