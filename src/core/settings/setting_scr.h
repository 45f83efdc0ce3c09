#pragma once

#include "core/screens/base_screen.h"
#include "core/theme/ui_button.h"
#include "engine/ui/slider.h"

namespace Pawlind {

// The settings screen: the sound switch, the music's volume, and the ways to rate, log out and leave.
// It holds no state of its own: a handler changes the sound manager, and Refresh shows what that says.
class SettingScr : public BaseScreen {
public:
    static constexpr char kShowState[] = "infoAscend-show";
    static constexpr char kHideState[] = "infoAscend-hide";

    // The widgets that it listens to or changes. Where they are and how they look is the layout's business.
    struct View {
        engine::Ref<engine::Animator> animator;
        engine::Ref<UIButton> close;
        engine::Ref<UIButton> sound;
        engine::Ref<engine::Text> soundStatus;
        engine::Ref<UIButton> music;
        engine::Ref<engine::Slider> musicVolume;
        engine::Ref<engine::Text> musicStatus;
        engine::Ref<UIButton> rate;
        engine::Ref<UIButton> logOut;
        engine::Ref<UIButton> exit;
    };

    explicit SettingScr(View view) : BaseScreen(SCREEN::SETTING), _view(std::move(view)) {}

    void OnCreate() override;
    void OnShow() override;

private:
    void OnClickSwichSound();
    void OnClickSwictMusic();
    void OnChangeValueSlideMusic(float vl);
    void OnClickRate5Star();
    void OnClickClose();
    void Refresh();

    View _view;
};

// Builds the screen, hidden, on the screen manager's node. It needs a SoundManager by the time it opens.
SettingScr& BuildSettingScr(engine::Node& screens);

}  // namespace Pawlind
