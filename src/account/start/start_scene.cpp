/*
 * Builds the title screen from the back to the front: the scenery, the pulsing start button, then
 * the account window with its header and the set-aside notice. The window's node is the link
 * between the parts: the header receives it, and so does the TestMono behind the start button.
 * Last comes an automatic login, added under the scene's world instead of the canvas.
 */
#include "account/start/start_scene.h"

#include "account/panels/panels_layout.h"
#include "account/player_data_model.h"
#include "account/start/set_aside_notice.h"
#include "account/start/start_gate.h"
#include "account/window/ui_window_account.h"
#include "core/theme/theme.h"
#include "engine/scene/scene.h"
#include "platform/device.h"

namespace account {
namespace {

using namespace Pawlind::theme;

struct TitleCat {
    const char* skin;
    Vec2 at;
    float size;
};

// From the back to the front.
constexpr TitleCat kCats[] = {{"012", {-300, -235}, 360}, {"027", {300, -235}, 360}, {"001", {0, -250}, 480}};

void AddScenery(Node& canvas) {
    AddPicture(canvas, "backdrop", {}, "scenes/title", engine::kCanvasSize).GetNode().SetOpaque(true);
    AddBob(AddPicture(canvas, "logo", {0, 500}, "scenes/logo").GetNode(), 12, 3);
    for (const TitleCat& cat : kCats) {
        AddPortrait(canvas, std::string("cat") + cat.skin, cat.at, "cat",
                    {.size = cat.size, .skin = cat.skin, .animation = "Sit_Idle"});
    }
    AddLabel(canvas, "version", {0, -910}, "v" + platform::AppVersion(), {.style = Tag});
}

}  // namespace

void BuildStartScene(engine::Scene& scene) {
    Node& canvas = scene.Canvas();
    AddScenery(canvas);
    Node& pulse = canvas.AddChild("gate", {0, -640});
    AddPulse(pulse, 1.05f, 1.6f);
    auto& start = AddButton(pulse, "start", {},
                            {.size = {520, 170}, .label = "Play", .icon = "icons/paw", .fontSize = 76});

    Node& window = BuildAccountWindow(canvas).GetNode();
    BuildAccountHeader(canvas, window);
    // The header was built after the window and would otherwise lie in front of it. The notice
    // follows this call, so the call does not lift the window over it.
    window.BringToFront();
    BuildSetAsideNotice(canvas);
    start.clicked.Connect(pulse.Add<TestMono>(window), &TestMono::BtnOnClick);

    // A second chance for a remembered account whose login got no answer while the game was loading.
    const PlayerDataModel& player = PlayerDataModel::GetInstance();
    // A player who is logged in needs no retry, and without a remembered e-mail there is no
    // account to retry.
    if (!player.IsLogin() && !player.Email().empty())
        scene.World().AddChild("auto_login").Add<GameAutoLogin>();
}

}  // namespace account
