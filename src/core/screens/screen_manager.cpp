/*
 * Opens and closes the screens under its node and runs the shared dialog. Open screens are held in
 * _stackScr in order of opening with the top one last, and closing one brings the new top back.
 * ShowConfirm and ShowNoti bypass that stack: they set the pending actions and show a face, and
 * the dialog's signals come back to OnClickOK, OnClickCancle and OnChangeCheck. Those signals are
 * connected on the first frame, so an earlier answer would go unheard.
 */
#include "core/screens/screen_manager.h"

#include <algorithm>
#include <stdexcept>

#include "core/ads/ads_manager.h"
#include "core/defs/enum_names.h"
#include "core/events/core_signals.h"
#include "core/events/game_events.h"
#include "core/screens/confirm_screen.h"
#include "platform/log.h"

namespace Pawlind {

namespace {

// The device kind that has a gem shop of its own; the others buy on the web.
constexpr char kDeviceWithGemShop[] = "h5";
// When this question is no longer asked, the answer is no.
constexpr int kQuestionAnsweredNo = 1;

}  // namespace

void ScreenManager::OnFirstFrame() {
    RejectDuplicateScreens();
    ConnectDialog();
    RefreshBalance();
}

void ScreenManager::ActiveScreen(SCREEN scr) {
    // Without a shop of its own, the device gets no screen and the stack stays as it is; the
    // balance is asked for again instead.
    if (scr == SCREEN::IAP && Account().deviceText() != kDeviceWithGemShop) {
        RefreshBalance();
        return;
    }
    BaseScreen* screen = FindScreen(scr);
    if (!screen) return;
    // A screen opened twice is on the stack twice. The first close then shows it again as the new
    // top, and only the second one hides it.
    _stackScr.emplace_back(screen);
    screen->GetNode().BringToFront();
    screen->GetNode().SetActive(true);
}

void ScreenManager::DeActiveScreen() {
    // A screen destroyed while open leaves a null entry, which must go before the last one is
    // read.
    std::erase(_stackScr, nullptr);
    if (!_stackScr.empty()) DeActiveScreen(_stackScr.back()->Screen);
}

void ScreenManager::DeActiveScreen(SCREEN scr) {
    BaseScreen* screen = FindScreen(scr);
    if (!screen) return;
    const auto last = std::find(_stackScr.rbegin(), _stackScr.rend(), screen);
    // Removes only the newest entry: closing A in [A, B, A] leaves [A, B]. The base of a reverse
    // iterator is one place past its element, hence the step by one before converting. A screen
    // that is not on the stack is still hidden below.
    if (last != _stackScr.rend()) _stackScr.erase(std::next(last).base());
    screen->GetNode().SetActive(false);

    std::erase(_stackScr, nullptr);
    if (!_stackScr.empty()) {
        engine::Node& top = _stackScr.back()->GetNode();
        top.BringToFront();
        top.SetActive(true);
    }
    if (const AdsManager* ads = AdsManager::Instance()) ads->OnShowInter();
}

bool ScreenManager::IsOpen(SCREEN scr) const {
    return std::ranges::any_of(_stackScr, [scr](const auto& open) { return open && open->Screen == scr; });
}

const BaseScreen* ScreenManager::Top() const {
    const auto open = std::find_if(_stackScr.rbegin(), _stackScr.rend(),
                                   [](const auto& screen) { return screen.Get() != nullptr; });
    return open == _stackScr.rend() ? nullptr : open->Get();
}

void ScreenManager::ShowConfirm(int id, const std::string& mgs, Action action, Action cancle) {
    // A question whose box was ticked is settled without the dialog: its OK action runs, except
    // for id 1, where nothing runs. The cancel action is not called in either case.
    if (_dictionCheck.contains(id)) {
        if (action && id != kQuestionAnsweredNo) action();
        return;
    }
    _idConfirm = id;
    _actionOK = std::move(action);
    _actionCancel = std::move(cancle);
    Dialog().ShowQuestion(mgs);
}

void ScreenManager::ShowNoti(const std::string& mgs) {
    // A notice's OK reaches the same handler as a question's, so an action left from an unanswered
    // question would run here if it were kept.
    _actionOK = {};
    Dialog().ShowNotice(mgs);
}

// An action is taken out before it runs, since it may well ask the next question.
void ScreenManager::OnClickOK() {
    // Hiding comes first, since a question asked by the action would otherwise be hidden again at
    // once. It also lets the dialog see that the next face follows in the same step.
    Dialog().Hide();
    if (const Action action = std::exchange(_actionOK, {})) action();
}

void ScreenManager::OnClickCancle() {
    Dialog().Hide();
    if (const Action action = std::exchange(_actionCancel, {})) action();
}

void ScreenManager::OnChangeCheck(bool isOn) {
    if (isOn) {
        // The tick counts at once, whichever button is pressed afterwards, and unticking before
        // the answer takes it back.
        _dictionCheck.insert(_idConfirm);
    } else {
        _dictionCheck.erase(_idConfirm);
    }
}

BaseScreen* ScreenManager::FindScreen(SCREEN scr) const {
    for (const engine::Node* child : GetNode().Children()) {
        auto* screen = child->Get<BaseScreen>();
        if (screen && screen->Screen == scr) return screen;
    }
    return nullptr;
}

void ScreenManager::RejectDuplicateScreens() const {
    for (const engine::Node* child : GetNode().Children()) {
        const auto* screen = child->Get<BaseScreen>();
        // FindScreen returns the first child with a key, so a later child with the same key could
        // never be opened. It shows up here as a different pointer, and start-up stops with its
        // path.
        if (screen && FindScreen(screen->Screen) != screen) {
            throw std::logic_error(
                fmt::format("{} is a second {} screen", child->Path(), EnumName(screen->Screen)));
        }
    }
}

void ScreenManager::ConnectDialog() {
    Dialog().accepted.Connect(*this, &ScreenManager::OnClickOK);
    Dialog().cancelled.Connect(*this, &ScreenManager::OnClickCancle);
    Dialog().dontAskAgainChanged.Connect(*this, &ScreenManager::OnChangeCheck);
}

void ScreenManager::RefreshBalance() {
    Account().queryBalance(engine::Owned(*this, [](int coin, int gem) {
        platform::LogInfo("---> 获取金币和钻石成功：{} {}", coin, gem);
        Events().Post(EventID::OnUpDateMoney);
    }));
}

ConfirmScreen& ScreenManager::Dialog() const {
    // The cast gives null both when no child has the key and when the one found is of another
    // type, so one test covers both.
    auto* dialog = dynamic_cast<ConfirmScreen*>(FindScreen(SCREEN::CONFIRM));
    if (!dialog) throw std::logic_error("the screen manager was built without its dialog");
    return *dialog;
}

}  // namespace Pawlind
