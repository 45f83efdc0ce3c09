#pragma once

#include "core/theme/meters.h"
#include "core/theme/ui_button.h"
#include "engine/scene/per_game.h"

namespace Mosaro {

/// The level's clock, with its bar and the pause button.
class Header : public engine::Behaviour, public engine::Instanced<Header> {
public:
    struct View {
        engine::Ref<Pawlind::theme::ProgressBar> timerSlider;
        engine::Ref<engine::Text> txtLevel;
        engine::Ref<Pawlind::UIButton> btnPause;
        engine::Ref<engine::Node> pauseController;
        engine::Ref<engine::Node> timeUpController;
    };

    explicit Header(View view) : _view(std::move(view)) {}

    // Whether the clock runs.
    bool allowCount = false;

    // Allots a whole level's time; this neither starts nor stops the clock.
    void ResetTime();
    void SetTime(float time);
    // Allots more time and starts the clock.
    void BuyTime();
    // The whole seconds left, those allotted and those used.
    int GetTimeCount() const;
    int GetTotalTimeUse() const;
    int GetTimeFinish() const;

    void ShowLevelName() const;
    void Pause();
    void Resume();

    void OnCreate() override;
    void OnFrame() override;

private:
    void TimeUp();

    View _view;
    float _timeCount = 0;
    float _totalTimeUse = 0;
};

}  // namespace Mosaro
