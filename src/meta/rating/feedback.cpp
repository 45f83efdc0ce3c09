/*
 * Sends a player's comment to the backend as a form post and keeps the outcome in the player
 * prefs. FeedbackForm builds the fields, and PostRate runs as a routine that looks at the request
 * once a frame until it is done.
 */
#include "meta/rating/feedback.h"

#include "account/client/backend_settings.h"
#include "core/defs/string_define.h"
#include "core/store/player_prefs_helper.h"
#include "engine/scene/per_game.h"
#include "platform/device.h"

namespace Pawlind {
namespace {

// Nobody waits for the reply, so it may take as long as it likes.
constexpr double kTimeoutSeconds = 24 * 3600;
constexpr int kFirstErrorStatus = 400;

}  // namespace

platform::FormFields FeedbackForm(const std::string& comment) {
    return {{"comment", comment},
            {"device_id", platform::DeviceId()},
            {"device_name", platform::DeviceName()},
            {"version", platform::AppVersion()},
            {"platform", "android"},
            {"star", "1"},
            {"app_name", "Pawlind"}};
}

// Both arguments are taken by value, since the routine runs on after its caller has returned.
engine::Routine PostRate(std::string comment, engine::Ref<engine::InputField> input) {
    const platform::HttpRequest request = platform::Http().PostForm(
        engine::PerGame<account::BackendSettings>().FeedbackUrl(), FeedbackForm(comment), kTimeoutSeconds);
    while (!request.IsDone()) co_await engine::NextFrame();
    const int status = request.Response().status;
    // A status of 0 counts as a failure, like 400 and above: 204 stores 1, 404 stores 0.
    PlayerPrefsHelper::SetInt(StringDefine::RATE_SUCCESS, status != 0 && status < kFirstErrorStatus ? 1 : 0);
    // The field may have gone by the time the reply comes.
    if (input) input->SetText("");
}

}  // namespace Pawlind
