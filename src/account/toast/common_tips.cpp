/*
 * Runs the toast and settles browser openings whose outcome was not known at once. ShowTip stops
 * the running fade and starts a new one; _finishShow is false from the start of a fade until it
 * ends or a scene change dismisses it. OpenInBrowser handles an immediate result itself and hands
 * a pending one to Watch, after which OnFrame polls it.
 */
#include "account/toast/common_tips.h"

#include "engine/render/text.h"
#include "engine/scene/scene_manager.h"

namespace account {
namespace {

constexpr float kHoldSeconds = 0.5f;
constexpr float kFadeSeconds = 2;

}  // namespace

void CommonTips::OnCreate() {
    SetOpacity(0);
    engine::Scenes().changed.Connect(*this, [this] { DismissOnSceneChange(); });
}

void CommonTips::ShowTip(const std::string& message) {
    // A repeated message does not restart its own fade, but once that has finished the same text
    // may show again.
    if (message == _currentTip && !_finishShow) return;
    StopAllRoutines();
    _shownOver = engine::Scenes().Top();
    DoShowTip(message);
    StartRoutine(Fade());
}

void CommonTips::Watch(platform::BrowserOpening opening, std::function<void()> opened) {
    _openings.push_back({std::move(opening), std::move(opened)});
}

void CommonTips::OnFrame() {
    bool failed = false;
    std::vector<std::function<void()>> opened;
    // Finished openings leave the list here. Several failures in one frame still give a single
    // toast.
    std::erase_if(_openings, [&](Watched& watched) {
        failed = failed || watched.opening.Failed();
        if (watched.opening.Opened() && watched.opened) opened.push_back(std::move(watched.opened));
        return watched.opening.IsDone();
    });
    if (failed) ShowTip(kNoBrowserText);
    // Run after the list is settled: one of them may open another page.
    for (const std::function<void()>& action : opened) action();
}

void CommonTips::DoShowTip(const std::string& message) {
    _currentTip = message;
    _view.tipText->SetText(message);
}

engine::Routine CommonTips::Fade() {
    _finishShow = false;
    SetOpacity(1);
    co_await engine::Seconds(kHoldSeconds);
    // One second into the fade the opacity is 1 - 1/2 = 0.5. The clamp makes the last step exactly
    // 0, which also deactivates the panel.
    for (float elapsed = 0; elapsed < kFadeSeconds;) {
        elapsed += engine::DeltaTime();
        SetOpacity(1 - engine::Clamp01(elapsed / kFadeSeconds));
        co_await engine::NextFrame();
    }
    _finishShow = true;
}

void CommonTips::DismissOnSceneChange() {
    if (_finishShow || engine::Scenes().Top() == _shownOver.Get()) return;
    StopAllRoutines();
    SetOpacity(0);
    // The stopped routine can't reach its own last line, and without this ShowTip would go on
    // ignoring the same text.
    _finishShow = true;
}

void CommonTips::SetOpacity(float opacity) {
    _view.tipPanel->SetAlpha(opacity).SetActive(opacity > 0);
}

void ShowToast(const std::string& message) {
    if (CommonTips* tips = CommonTips::Instance()) tips->ShowTip(message);
}

void OpenInBrowser(const std::string& url, std::function<void()> opened) {
    platform::BrowserOpening opening = platform::OpenUrl(url);
    if (opening.Failed()) return ShowToast(kNoBrowserText);
    if (opening.Opened()) {
        if (opened) opened();
        return;
    }
    if (CommonTips* tips = CommonTips::Instance()) tips->Watch(std::move(opening), std::move(opened));
}

}  // namespace account
