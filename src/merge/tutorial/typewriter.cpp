#include "merge/tutorial/typewriter.h"

#include "core/theme/theme.h"
#include "core/theme/vignettes.h"

namespace Pawlind {

using namespace theme;

namespace {

constexpr float kLetterSeconds = 0.01F;

}  // namespace

void Typewriter::OnCreate() {
    _view.tapArea->clicked.Connect(*this, [this] {
        // A copy, since the step may well say the next thing.
        if (const auto next = _next; next && !_typing.IsRunning()) next();
    });
}

void Typewriter::Say(std::string message, std::function<void()> next) {
    GetNode().SetActive(true);
    _next = std::move(next);
    _typing.Stop();
    _typing = StartRoutine(IEWriteMsg(std::move(message)));
}

engine::Routine Typewriter::IEWriteMsg(std::string message) {
    _view.continueMarker->SetActive(false);
    for (std::size_t length = 1; length <= message.size(); ++length) {
        _view.text->SetText(message.substr(0, length));
        co_await engine::Seconds(kLetterSeconds);
    }
    _view.continueMarker->SetActive(true);
}

Typewriter& BuildTypewriter(Node& parent, float y) {
    Node& root = AddLayer(parent, "message").SetActive(false);
    Node& box = AddPanel(root, "box", {0, y}, {1020, 400});
    AddPopIn(box);
    AddGuide(box, {-345, 0});

    // The text keeps to the top of the box so that the prompt sits inside its bottom corner, clear of
    // the frame and of a four-line message.
    Typewriter::View view;
    view.text = AddLabel(box, "text", {135, 45}, "", {.size = {660, 250}, .align = Left, .fontSize = 40});
    Node& marker = AddPicture(box, "continue", {270, -125}, Art("button", Leaf), {370, 90}).GetNode();
    AddLabel(marker, "label", {0, 8}, "Tap to continue", {.style = Tag, .fontSize = 34});
    AddPulse(marker, 1.05F);
    view.continueMarker = marker;
    view.tapArea = root.Add<engine::Button>();
    return root.Add<Typewriter>(view);
}

}  // namespace Pawlind
