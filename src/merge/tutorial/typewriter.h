#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"
#include "engine/ui/button.h"

namespace engine {
class Text;
}

namespace Pawlind {

/// A guide's message box, which types its text letter by letter and then waits for a tap anywhere.
class Typewriter : public engine::Behaviour {
public:
    struct View {
        engine::Ref<engine::Text> text;
        engine::Ref<engine::Node> continueMarker;
        engine::Ref<engine::Button> tapArea;
    };

    explicit Typewriter(View view) : _view(std::move(view)) {}

    /// Shows the box and takes the place of any message in it. A tap runs `next` once all is typed.
    void Say(std::string message, std::function<void()> next);
    void Hide() const { GetNode().SetActive(false); }

    void OnCreate() override;

private:
    engine::Routine IEWriteMsg(std::string message);

    View _view;
    engine::RoutineHandle _typing;
    std::function<void()> _next;
};

/// Hidden at first. It is named "message" and covers the canvas; the box is `y` over the centre.
Typewriter& BuildTypewriter(engine::Node& parent, float y);

}  // namespace Pawlind
