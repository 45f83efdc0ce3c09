#pragma once

#include "core/theme/ui_button.h"
#include "engine/render/text.h"

namespace Mosaro {

/// Holds the clock, and offers to go on or to quit.
class PauseController : public engine::Behaviour {
public:
    struct View {
        engine::Ref<Pawlind::UIButton> btnResume;
        engine::Ref<Pawlind::UIButton> btnQuit;
        engine::Ref<engine::Node> confirmQuitController;
        engine::Ref<engine::Text> txtRemainTime;
    };

    explicit PauseController(View view) : _view(std::move(view)) {}

    void OnCreate() override;
    void OnShow() override;

private:
    void Quit();

    View _view;
};

/// Asks whether the level being quit is to be kept for later.
class ConfirmQuitController : public engine::Behaviour {
public:
    ConfirmQuitController(Pawlind::UIButton& btnYes, Pawlind::UIButton& btnNo)
        : _btnYes(btnYes), _btnNo(btnNo) {}

    void OnCreate() override;

private:
    void Yes();
    void No();

    engine::Ref<Pawlind::UIButton> _btnYes;
    engine::Ref<Pawlind::UIButton> _btnNo;
};

/// The clock has run out: more time for a video, or the level is lost.
class TimeUp : public engine::Behaviour {
public:
    TimeUp(Pawlind::UIButton& btnClose, Pawlind::UIButton& btnWatchVideo)
        : _btnClose(btnClose), _btnWatchVideo(btnWatchVideo) {}

    void OnCreate() override;

private:
    void Hide();
    void WatchVideo();

    engine::Ref<Pawlind::UIButton> _btnClose;
    engine::Ref<Pawlind::UIButton> _btnWatchVideo;
};

// These popups are hidden at first.
engine::Node& BuildPause(engine::Node& parent);
engine::Node& BuildTimeUp(engine::Node& parent);

}  // namespace Mosaro
