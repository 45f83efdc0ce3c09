#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "account/player_data_model.h"
#include "support/test_engine.h"

namespace account {

// A backend that gives set answers and notes what it is asked.
class StubBackend {
public:
    struct Request {
        std::string path;
        std::map<std::string, std::string> fields;
    };

    StubBackend();
    ~StubBackend();

    std::string Url() const;
    // `path` is as the client sends it, with its two slashes.
    void Answer(const std::string& path, const std::string& body, int delayMs = 0);
    // In the order in which they were answered.
    std::vector<Request> Requests(const std::string& path) const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

// An engine with a toast, a client that talks to a stub, and the scenes "Main" and "Start".
class AccountTest : public engine::EngineTest {
protected:
    AccountTest();

    static PlayerDataModel& Player() { return PlayerDataModel::GetInstance(); }
    static std::string Toast();
    // Lets every request and the pause after it run out.
    void Settle();
    // `members` go into a successful reply for user 7. True when the login went through.
    bool LogIn(const std::string& members = R"("config":"")");

    StubBackend backend;
};

}  // namespace account
