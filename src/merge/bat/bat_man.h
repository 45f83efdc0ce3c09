#pragma once

#include "core/theme/ui_button.h"
#include "engine/scene/node.h"

namespace Pawlind {

/// The bat that crosses the screen every three minutes and, when caught, offers gems for a video.
class BatMan : public engine::Behaviour {
public:
    struct View {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Node> picture;
        engine::Ref<engine::Node> popup;
        engine::Ref<UIButton> closePopup;
        engine::Ref<UIButton> watchVideo;
        engine::Ref<engine::Node> gemIcon;
    };

    /// The id of the highest cat from which the bat comes.
    static constexpr int kFirstCat = 9;
    static constexpr int kGems = 2;

    explicit BatMan(View view) : _view(std::move(view)) {}

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    engine::Routine Flight();
    engine::Wait MoveTo(engine::Vec2 position, float seconds, engine::Ease ease = engine::Ease::OutQuad);
    void SetCaught(bool caught);
    void OnClick();
    void ClosePopup();
    void WatchVideo();

    View _view;
    engine::RoutineHandle _flight;
    // Seconds since the last flight ended.
    float _time = 0;
    // From the catch until the popup begins to close.
    bool _offering = false;
};

BatMan& BuildBat(engine::Node& hud, engine::Node& popups);

}  // namespace Pawlind
