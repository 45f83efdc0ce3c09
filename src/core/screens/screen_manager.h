#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/screens/base_screen.h"
#include "engine/scene/per_game.h"

namespace Pawlind {

class ConfirmScreen;

// Opens and closes the main scene's screens, which are the children of its node that carry a
// BaseScreen, and keeps the open ones in a stack. It also runs the confirm and notice dialog.
class ScreenManager : public engine::Behaviour, public engine::Instanced<ScreenManager> {
public:
    using Action = std::function<void()>;

    // Shows a screen over those already open. A key that no screen has is ignored.
    void ActiveScreen(SCREEN scr);
    // Closes the screen opened last, if any.
    void DeActiveScreen();
    // Closes that screen if it is open, even when another has been opened over it.
    void DeActiveScreen(SCREEN scr);
    bool IsOpen(SCREEN scr) const;
    bool IsAnyOpen() const { return !_stackScr.empty(); }
    // The screen opened last that is still open, if any.
    const BaseScreen* Top() const;

    // Asks a yes-or-no question. Once the player has ticked "Don't ask again" under a question with this
    // `id`, `action` runs at once instead. Either action may be empty.
    void ShowConfirm(int id, const std::string& mgs, Action action, Action cancle = {});
    // Shows a message with one button.
    void ShowNoti(const std::string& mgs);

    // Asks the backend for gems bought on the web, and posts OnUpDateMoney when it answers.
    void RefreshBalance();

    void OnFirstFrame() override;

private:
    BaseScreen* FindScreen(SCREEN scr) const;
    void RejectDuplicateScreens() const;
    void ConnectDialog();
    ConfirmScreen& Dialog() const;

    void OnClickOK();
    void OnClickCancle();
    void OnChangeCheck(bool isOn);

    std::vector<engine::Ref<BaseScreen>> _stackScr;
    Action _actionOK;
    Action _actionCancel;
    // The questions that the player does not want asked again.
    std::set<int> _dictionCheck;
    int _idConfirm = 0;
};

// The manager with its dialog, the fade and the settings screen. Build the other screens on its node.
ScreenManager& BuildScreenManager(engine::Node& canvas);

}  // namespace Pawlind
