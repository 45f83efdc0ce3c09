#pragma once

#include "core/theme/ui_button.h"
#include "engine/scene/node.h"

namespace Pawlind {

/// The life of one free-boost button: a draining bar, a hand once a third of it has passed untapped, and at
/// its end an empty slot. The slot is the button's parent.
class ButtonBoost : public engine::Behaviour {
public:
    struct View {
        engine::Ref<UIButton> button;
        engine::Ref<engine::Image> lifeTimeImage;
        engine::Ref<engine::Node> hand;
    };

    /// `id` is the slot's number.
    ButtonBoost(int id, View view) : _id(id), _view(std::move(view)) {}

    /// Starts a new life of that many seconds.
    void SetLifeTime(float time);
    /// The seconds of it that are already used.
    void SetTimeCount(int time) { _timeCount = static_cast<float>(time); }
    void AllowCountDown(bool allow) { _allowCountDown = allow; }

    void OnCreate() override;
    void OnFrame() override;

private:
    int _id;
    View _view;
    float _lifeTime = 0;
    float _timeCount = 0;
    bool _allowCountDown = true;
    bool _stopTutorial = false;
};

}  // namespace Pawlind
