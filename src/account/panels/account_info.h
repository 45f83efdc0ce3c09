#pragma once

#include "engine/scene/node.h"

namespace engine {
class Text;
}

namespace account {

// The account header: who is logged in, the way to log in or out, and a save on demand.
class AccountInfo : public engine::Behaviour {
public:
    struct View {
        engine::Ref<engine::Text> textId;
        engine::Ref<engine::Node> LogOutPanel;
        // Empty where nobody can be logged out.
        engine::Ref<engine::Node> AccountPanel;
    };

    explicit AccountInfo(View view) : _view(std::move(view)) {}

    void HeadOnClick();
    void TestUpLoadData();

    // An automatic login may still arrive while the header shows.
    void OnFrame() override;

private:
    View _view;
};

}  // namespace account
