#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/per_game.h"
#include "engine/scene/ref.h"
#include "platform/browser.h"

namespace engine {
class Scene;
class Text;
}  // namespace engine

namespace account {

inline constexpr const char* kNoBrowserText = "No browser could open the page.";

// The toast of the account screens and the web shop: a text that shows at once, stays a moment and fades.
class CommonTips : public engine::Behaviour, public engine::Instanced<CommonTips> {
public:
    struct View {
        // The text lies inside the panel and fades with it.
        engine::Ref<engine::Node> tipPanel;
        engine::Ref<engine::Text> tipText;
    };

    explicit CommonTips(View view) : _view(std::move(view)) {}

    // Starts again from full opacity, unless this very text is still showing.
    void ShowTip(const std::string& message);
    // Changes the text and leaves the opacity alone.
    void DoShowTip(const std::string& message);
    // Says so if the page is not opened after all; otherwise runs `opened` once it is.
    void Watch(platform::BrowserOpening opening, std::function<void()> opened);

    void OnCreate() override;
    void OnFrame() override;

private:
    struct Watched {
        platform::BrowserOpening opening;
        std::function<void()> opened;
    };

    engine::Routine Fade();
    void SetOpacity(float opacity);
    // A tip speaks of the scene it was shown over, so it goes when that scene does.
    void DismissOnSceneChange();

    View _view;
    engine::Ref<engine::Scene> _shownOver;
    std::string _currentTip;
    bool _finishShow = true;
    std::vector<Watched> _openings;
};

// Shows the message, if there is a toast.
void ShowToast(const std::string& message);
// Opens the address in the desktop's browser and runs `opened` once the page is open; if no browser could
// open it, a toast says only that.
void OpenInBrowser(const std::string& url, std::function<void()> opened = {});

CommonTips& BuildCommonTips(engine::Node& parent);

}  // namespace account
