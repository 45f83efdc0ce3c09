#include "account/account_fixture.h"
#include "core/events/core_signals.h"
#include "core/store/player_prefs_helper.h"

// Files beside the store are marked paid by what a save that is told of holds, and a crash after a save
// that never reached the backend would lose those payments: so only a save that the backend has is told of.
namespace account {
namespace {

using Pawlind::PlayerPrefsHelper;

class StoreSaved : public AccountTest {
protected:
    StoreSaved() {
        Pawlind::Signals().storeSaved.Connect(Canvas(),
                                              [this](const std::string& text) { told.push_back(text); });
    }

    std::vector<std::string> told;
};

TEST_F(StoreSaved, OnlyASaveThatTheBackendHasIsToldOf) {
    PlayerPrefsHelper::SetInt("n", 1);
    Player().SaveData();
    EXPECT_EQ(told, std::vector<std::string>{R"({"n":"1"})"}) << "with nobody to upload it for, at once";

    ASSERT_TRUE(LogIn());
    told.clear();
    for (const char* refusal : {R"({"code":500})", "", "<html>"}) {
        backend.Answer("//api/putconfig", refusal);
        const std::size_t asked = backend.Requests("//api/putconfig").size();
        Player().SaveData();
        Settle();
        EXPECT_EQ(backend.Requests("//api/putconfig").size(), asked + 1) << refusal;
        EXPECT_TRUE(told.empty()) << refusal;
    }

    backend.Answer("//api/putconfig", R"({"code":200})", 50);
    PlayerPrefsHelper::SetInt("n", 2);
    Player().SaveData();
    Step();
    EXPECT_TRUE(told.empty()) << "not before the reply";
    Settle();
    EXPECT_EQ(told, std::vector<std::string>{R"({"n":"2"})"});
}

}  // namespace
}  // namespace account
