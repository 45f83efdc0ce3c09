/*
 * Runs a real HTTP server on this computer for the account tests and points the client at it.
 * Tests set answers and read back requests on their own thread while the server's handlers use the
 * same State, so one mutex guards both collections. AccountTest sets up the client, the toast and
 * two empty scenes, and Settle steps the engine while replies come in.
 */
#include "account/account_fixture.h"

#include <httplib.h>

#include "account/client/backend_settings.h"
#include "account/core_hooks.h"
#include "account/toast/common_tips.h"
#include "engine/render/text.h"

namespace account {

struct StubBackend::State {
    httplib::Server http;
    int port = 0;
    std::thread listener;
    std::mutex mutex;
    std::map<std::string, std::pair<std::string, int>> answers;
    std::vector<Request> requests;
};

StubBackend::StubBackend() : _state(std::make_unique<State>()) {
    State& state = *_state;
    const auto answer = [&state](const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(state.mutex);
        // The answer is copied under the lock, which is then let go for the delay, so that a test
        // can go on calling Answer and Requests. The request is noted only after the delay. A path
        // with no answer set gets an empty body at once.
        const auto [body, delayMs] = state.answers[request.path];
        lock.unlock();
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        lock.lock();
        state.requests.push_back({request.path, {request.params.begin(), request.params.end()}});
        response.set_content(body, "application/json");
    };
    state.http.Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);
    state.port = state.http.bind_to_any_port("127.0.0.1");
    state.listener = std::thread([&state] { state.http.listen_after_bind(); });
    while (!state.http.is_running()) std::this_thread::yield();
}

StubBackend::~StubBackend() {
    _state->http.stop();
    // Destroying a std::thread that is still joinable ends the program, so the join has to come
    // before State goes.
    _state->listener.join();
}

std::string StubBackend::Url() const {
    return "http://127.0.0.1:" + std::to_string(_state->port) + "/";
}

void StubBackend::Answer(const std::string& path, const std::string& body, int delayMs) {
    const std::lock_guard lock(_state->mutex);
    _state->answers[path] = {body, delayMs};
}

std::vector<StubBackend::Request> StubBackend::Requests(const std::string& path) const {
    const std::lock_guard lock(_state->mutex);
    std::vector<Request> requests = _state->requests;
    std::erase_if(requests, [&](const Request& request) { return request.path != path; });
    return requests;
}

AccountTest::AccountTest() {
    engine::PerGame<BackendSettings>().SetAddresses(backend.Url());
    FillCoreHooks();
    backend.Answer("//api/putconfig", R"({"code":200})");
    engine::Scenes().Register("Main", [](engine::Scene&) {});
    engine::Scenes().Register("Start", [](engine::Scene&) {});
    BuildCommonTips(engine::Scenes().Persistent().Canvas());
}

std::string AccountTest::Toast() {
    const auto* text = CommonTips::Instance()->GetNode().GetInChildren<engine::Text>();
    return text->IsLive() ? text->GetText() : "";
}

void AccountTest::Settle() {
    for (int step = 0; step < 70; ++step) {
        // Handling one reply may send a further request, so pending ones are awaited anew in each
        // step.
        host.AwaitPending(3);
        Step();
    }
}

bool AccountTest::LogIn(const std::string& members) {
    // `members` follow a comma, so an empty string would make the reply invalid JSON. The & in the
    // token lets tests see whether it is escaped in an address.
    backend.Answer("//api/login", R"({"code":200,"userid":7,"token":"t0k&n",)" + members + "}");
    const auto done = std::make_shared<bool>(false);
    // The callback owns a share of the flag, so it may still run after this function has returned.
    Player().UserLogin("cat@example.com", "s3cret", [done] { *done = true; });
    Settle();
    return *done;
}

}  // namespace account
