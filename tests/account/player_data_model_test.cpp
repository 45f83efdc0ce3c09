/*
 * Tests the player data model against a stub backend: logging in and out, uploading saves,
 * crediting gems and quitting. A test sets the backend's answers, calls the model, lets Settle run
 * the exchanges, and then checks the requests that arrived, the values on the device or the toast.
 * Many tests start from a login that restores 5 gems, so that later balances can be traced. The
 * last test checks the address rules of BackendSettings without an engine.
 */
#include "account/account_fixture.h"
#include "account/client/backend_settings.h"
#include "account/client/exchange.h"
#include "account/client/http_data_manager.h"
#include "account/panels/leaving.h"
#include "core/economy/utils.h"
#include "core/store/dictionary_json_serializer.h"
#include "core/store/player_prefs_helper.h"
#include "platform/preferences.h"

namespace account {
namespace {

using Pawlind::PlayerPrefsHelper;
using platform::DevicePreferences;
using Fields = std::map<std::string, std::string>;

// The saved game travels as a string that itself holds JSON, hence the escaped quotes; the numbers
// in it are strings too.
constexpr const char* kFiveGems = R"("config":"{\"MoneyGems\":\"5\"}")";

class PlayerData : public AccountTest {
protected:
    // Leaves the device as an earlier session might: the account is in the preferences before the
    // manager is asked for, so that it can be taken from there.
    static void RememberAccount() {
        const Fields values{{"userID", "7"}, {"userToken", "old"}, {"email", "a@b.c"}, {"passwd", "s3cret"}};
        for (const auto& [key, value] : values) DevicePreferences().SetString(key, value);
        HttpDataManager::Instance();
    }
    std::vector<std::string> Uploads() const {
        std::vector<std::string> saves;
        for (auto& request : backend.Requests("//api/putconfig")) saves.push_back(request.fields["config"]);
        return saves;
    }
};

TEST_F(PlayerData, ALoginRestoresTheGameAndCreditsBoughtGemsOnce) {
    // A second press while the first login is under way sends nothing: its reply would offer the same gems.
    backend.Answer("//api/login",
                   R"({"code":200,"userid":7,"token":"t0k&n",)" + std::string(kFiveGems) + R"(,"gem":30})");
    int loggedIn = 0;
    for (int press = 0; press < 2; ++press)
        Player().UserLogin("cat@example.com", "s3cret", [&] { ++loggedIn; });
    Settle();
    EXPECT_EQ(loggedIn, 1);
    EXPECT_EQ(backend.Requests("//api/login").size(), 1u);
    EXPECT_EQ(backend.Requests("//api/login").at(0).fields,
              (Fields{{"email", "cat@example.com"}, {"passwd", "s3cret"}, {"device", "h5"}}));
    // The 5 restored gems and the 30 bought ones make 35, and the first save to be uploaded
    // already holds the sum.
    EXPECT_EQ(backend.Requests("//api/putconfig").at(0).fields,
              (Fields{{"userid", "7"}, {"token", "t0k&n"}, {"config", R"({"MoneyGems":"35"})"}}));
    EXPECT_EQ(DevicePreferences().GetString("userToken"), "t0k&n");
    EXPECT_FALSE(DevicePreferences().Has("passwd"));

    // Nor is a login for the game being played, which must not put the older copy back.
    ASSERT_TRUE(LogIn(std::string(kFiveGems) + R"(,"gem":30)"));
    // LogIn still reports success, so the callback ran without a request. The balance alone could
    // not show that, since restoring and crediting again would also give 5 + 30 = 35; the count of
    // requests does.
    EXPECT_EQ(backend.Requests("//api/login").size(), 1u);
    EXPECT_EQ(Pawlind::Utils::GetCurrentRubyMoney(), 35);
}

TEST_F(PlayerData, AFailedLoginSaysWhyAndUploadsNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"code":401,"msg":"Wrong password"})", "Wrong password"},
        {"", "Could not reach the account server."},
        {R"({"code":200,"userid":7,"token":"t","config":"{broken","gem":5})",
         "Your saved game could not be read."},
        {R"({"code":200,"userid":7,"token":"t","config":{"a":"1"}})", "Could not reach the account server."},
        {R"({"code":200})", "Could not reach the account server."},
    };
    for (const auto& [reply, toast] : cases) {
        // Neighbouring cases share a toast text, so the last toast has to fade before the next one
        // can be told from it.
        StepSeconds(3);
        backend.Answer("//api/login", reply);
        Player().UserLogin("a@b.c", "x", [] { ADD_FAILURE(); });
        Settle();
        EXPECT_EQ(Toast(), toast) << reply;
        EXPECT_FALSE(Player().IsLogin());
        // A failed login must leave nothing to upload. The Settle after the loop gives a save sent
        // by mistake the time to arrive before the list is checked.
        Player().SaveData();
    }
    Settle();
    EXPECT_TRUE(Uploads().empty());
}

TEST_F(PlayerData, ARememberedAccountUploadsNothingUntilItsGameIsBack) {
    RememberAccount();
    EXPECT_TRUE(Player().IsLogin());
    EXPECT_FALSE(DevicePreferences().Has("passwd"));
    SaveAndWait();
    EXPECT_TRUE(Uploads().empty());

    int callbacks = 0;
    // A reply that cannot be read ends the session but keeps the account on the device, so that a
    // later attempt can still log in. The plain refusal further down makes the device forget the
    // account and its password. The callback runs in both cases.
    backend.Answer("//api/login", "<html>");
    Player().AutoLogin([&] { ++callbacks; });
    Settle();
    EXPECT_EQ(backend.Requests("//api/login").at(0).fields["passwd"], "s3cret");
    EXPECT_FALSE(Player().IsLogin());
    EXPECT_TRUE(DevicePreferences().Has("userID"));

    backend.Answer("//api/login", R"({"code":401,"msg":"No"})");
    Player().AutoLogin([&] { ++callbacks; });
    Settle();
    EXPECT_EQ(callbacks, 2);
    EXPECT_FALSE(DevicePreferences().Has("userID"));
    EXPECT_EQ(platform::DeviceCredentials().Get(1).Password(), std::nullopt);
}

TEST_F(PlayerData, TheNextAccountInheritsNothing) {
    ASSERT_TRUE(LogIn(kFiveGems));
    Player().LogOutUserData();
    EXPECT_EQ(PlayerPrefsHelper::ToJson(), "{}");
    // Plays the part of a screen that writes a value while it closes, after the logout has emptied
    // the store. Registering has to wipe this as well, or user 8 would start with it.
    PlayerPrefsHelper::SetInt("writtenWhileClosing", 1);

    backend.Answer("//api/register", R"({"code":200,"userid":8,"token":"new"})");
    Player().UserRegister("dog@example.com", "x", {});
    Settle();
    EXPECT_EQ(Player().UserID(), "8");
    EXPECT_EQ(PlayerPrefsHelper::ToJson(), "{}");
}

TEST_F(PlayerData, ALateReplyForAnotherAccountLeavesTheRunningGameAlone) {
    ASSERT_TRUE(LogIn(kFiveGems));
    engine::Scenes().Load("Main");
    // If this reply were applied, it would switch to user 8 and replace the 5 gems with an empty
    // game.
    backend.Answer("//api/login", R"({"code":200,"userid":8,"token":"late","config":"{}"})");
    Player().UserLogin("dog@example.com", "x", {});
    Settle();
    EXPECT_EQ(Player().UserID(), "7");
    EXPECT_EQ(PlayerPrefsHelper::GetInt("MoneyGems"), 5);
}

TEST_F(PlayerData, OverlappingSavesLandInOrderAndAllReportSuccess) {
    ASSERT_TRUE(LogIn());
    // The 50 ms delay keeps the first save under way while the other three are asked for. Those
    // merge into one upload of the newest value, so 1 and then 4 arrive, yet all four callbacks
    // run.
    backend.Answer("//api/putconfig", R"({"code":200})", 50);
    int saved = 0;
    for (int value = 1; value <= 4; ++value) {
        PlayerPrefsHelper::SetInt("n", value);
        Player().SaveData([&] { ++saved; });
    }
    Settle();
    EXPECT_EQ(Uploads(), (std::vector<std::string>{R"({"n":"1"})", R"({"n":"4"})"}));
    EXPECT_EQ(saved, 4);
}

// A busy machine may take longer over a reply than the game waits, but the game's clock stands still while
// it is awaited, as under the driver.
TEST_F(PlayerData, ASaveSlowerThanTheWaitInTrueSecondsIsInTimeOnTheGamesClock) {
    ASSERT_TRUE(LogIn());
    backend.Answer("//api/putconfig", R"({"code":200})", static_cast<int>(kReplySeconds * 1000) + 500);
    int saved = 0;
    Player().SaveData([&] { ++saved; });
    Settle();
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(Toast(), "");

    // Nor is the last save left behind when the game closes.
    PlayerPrefsHelper::SetInt("closing", 1);
    // No Settle follows, so SaveAndWait itself has to see the upload through.
    SaveAndWait();
    EXPECT_EQ(Uploads(), (std::vector<std::string>{"{}", R"({"closing":"1"})"}));
}

TEST_F(PlayerData, FailedSavesSayItOnceUntilOneSucceeds) {
    ASSERT_TRUE(LogIn(kFiveGems));
    const struct {
        const char* reply;
        const char* toast;
        const char* logged;
    } saves[] = {
        {R"({"code":500,"msg":"Disk full"})", kSaveFailedText,
         "SetDataByServer refused: code 500, Disk full"},
        {"", "", "SetDataByServer data error:"},
        {R"({"code":200})", "", ""},
        {"<html>", kSaveFailedText, "SetDataByServer data error:"},
    };
    for (const auto& [reply, toast, logged] : saves) {
        // The rows build on each other: the empty reply prolongs the first failure and shows no
        // toast, the accepted save ends that run, and the failure after it speaks up again. The
        // pause at the end of each row lets its toast fade, so that an expected empty text is not
        // spoilt by the row before.
        backend.Answer("//api/putconfig", reply);
        testing::internal::CaptureStderr();
        for (int attempt = 0; attempt < 3; ++attempt) Player().SaveData();
        Settle();
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(Toast(), toast) << reply;
        // An empty `logged` asks for a log that never names SetDataByServer. Searching for an
        // empty text always succeeds, so the check after this one then passes by itself.
        EXPECT_EQ(log.find("SetDataByServer") == std::string::npos, *logged == 0) << log;
        EXPECT_NE(log.find(logged), std::string::npos) << log;
        StepSeconds(3);
    }
}

// No login could read it back.
TEST_F(PlayerData, ASaveTooLongToReadBackIsNotSent) {
    ASSERT_TRUE(LogIn());
    // The value alone is as long as the limit, 8 * 1024 * 1024 = 8388608 bytes, so the key and the
    // quotes around it push the save over.
    PlayerPrefsHelper::SetString("board", std::string(Pawlind::DictionaryJsonSerializer::kMaxBytes, 'x'));
    testing::internal::CaptureStderr();
    Player().SaveData();
    Settle();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("more than the 8388608 that can be read"),
              std::string::npos);
    EXPECT_TRUE(Uploads().empty());
    EXPECT_EQ(Toast(), kSaveFailedText);
}

TEST_F(PlayerData, TheBalanceQueryCreditsGemsButNeverCoins) {
    ASSERT_TRUE(LogIn(kFiveGems));
    // `reported` starts at -1 and keeps that value when the callback does not run. `uploads` is a
    // running total, so the 2 in the last row means one save more than the row before. The 5 gems
    // of the login and the 10 of the third reply make 15, to which the 7 coins add nothing.
    const struct {
        const char* reply;
        int reported;
        std::size_t uploads;
    } cases[] = {
        {R"({"code":200})", 0, 0},
        {R"({"code":500,"gem":10})", -1, 0},
        {R"({"code":200,"gem":10})", 15, 1},
        {R"({"code":200,"coin":7})", -1, 2},
    };
    for (const auto& each : cases) {
        backend.Answer("//api/getcoin", each.reply);
        int reported = -1;
        Player().GetShopInfo([&](int gems, int) { reported = gems; });
        Settle();
        EXPECT_EQ(reported, each.reported) << each.reply;
        EXPECT_EQ(Uploads().size(), each.uploads) << each.reply;
    }
    EXPECT_EQ(Pawlind::Utils::GetCurrentRubyMoney(), 15);
}

// A backend may take any save that reaches it after the balance reply as the one that holds the gems, so
// no save made before they were credited may still be on its way then, nor be sent while it is asked.
TEST_F(PlayerData, NoSaveWithoutTheGemsLandsAfterTheBalanceQuery) {
    ASSERT_TRUE(LogIn(kFiveGems));
    backend.Answer("//api/putconfig", R"({"code":200})", 300);
    backend.Answer("//api/getcoin", R"({"code":200,"gem":10})");
    std::size_t landedBefore = 0;
    int saved = 0;
    Player().SaveData();
    // The stub notes a save only after its 300 ms delay, so this counts the saves that had landed
    // when the balance came, not those still on their way.
    Player().GetShopInfo([&](int, int) { landedBefore = Uploads().size(); });
    Player().SaveData([&] { ++saved; });
    Settle();
    EXPECT_EQ(saved, 1);
    const auto uploads = Uploads();
    // At least one save has to come later, or the loop below would check nothing.
    ASSERT_GE(uploads.size(), landedBefore + 1);
    for (std::size_t later = landedBefore; later < uploads.size(); ++later)
        EXPECT_EQ(uploads[later], R"({"MoneyGems":"15"})") << later;
}

TEST_F(PlayerData, TheConfigurationIsKeptOnTheDevice) {
    backend.Answer("//api/getconfig", R"({"code":200,"company":"Paws","payment":{"3":"Card"}})");
    Player().GetConfigInfo();
    Settle();
    // A second model plays the next start of the game: it asks the backend for nothing, so what it
    // knows comes from the device.
    PlayerDataModel nextLaunch;
    nextLaunch.InitUserData();
    EXPECT_EQ(nextLaunch.EnterpriseCompany(), "Paws");
    EXPECT_EQ(nextLaunch.PaymentDic(), (PaymentMethods{{"3", "Card"}}));
}

TEST_F(PlayerData, QuittingWaitsForASuccessfulSave) {
    ASSERT_TRUE(LogIn(kFiveGems));
    auto& exit = Canvas().Add<ExitPanel>();
    // A refused save has to leave the player logged in and the game open; otherwise progress that
    // was never uploaded would be lost.
    backend.Answer("//api/putconfig", R"({"code":500})");
    exit.Quit();
    Settle();
    EXPECT_TRUE(Player().IsLogin());
    EXPECT_FALSE(engine::IsQuitRequested());

    backend.Answer("//api/putconfig", R"({"code":200})");
    exit.Quit();
    Settle();
    EXPECT_FALSE(Player().IsLogin());
    EXPECT_TRUE(engine::IsQuitRequested());
    // The last upload still holds the gems, so it was taken before the logout emptied the store.
    EXPECT_EQ(Uploads().back(), R"({"MoneyGems":"5"})");
}

TEST_F(PlayerData, NoSecretReachesTheLog) {
    testing::internal::CaptureStderr();
    // The first reply is well-formed JSON with the secrets as members. The second is no JSON at
    // all, so an error message that quoted the raw text would show them.
    for (const char* reply :
         {R"({"code":200,"userid":7,"token":"t0k3n","passwd":"s3cret"})", "t0k3n s3cret"}) {
        for (const char* path : {"//api/register", "//api/login", "//api/putconfig", "//api/getcoin"}) {
            backend.Answer(path, reply);
        }
        Player().UserRegister("a@b.c", "s3cret", {});
        Player().UserLogin("a@b.c", "s3cret", {});
        Player().SaveData();
        Player().GetShopInfo();
        Settle();
    }
    const std::string log = testing::internal::GetCapturedStderr();
    // Shows that errors did reach the captured log; with an empty one the two checks below would
    // pass without proving anything.
    EXPECT_NE(log.find("SetDataByServer data error:"), std::string::npos);
    EXPECT_EQ(log.find("t0k3n"), std::string::npos);
    EXPECT_EQ(log.find("s3cret"), std::string::npos);
}

TEST(BackendSettings, PlainHttpIsForThisComputerOnly) {
    BackendSettings settings;
    EXPECT_THROW(settings.SetAddresses("http://example.com/"), std::invalid_argument);
    // The feedback form carries the device's name and identifier.
    EXPECT_THROW(settings.SetAddresses("https://example.com", "http://example.com:82"),
                 std::invalid_argument);
    // Neither address ends in a slash; one is added before a path is joined on. Each address is
    // judged by itself, so one may be plain http on this computer while the other uses https.
    settings.SetAddresses("https://example.com", "http://127.0.0.1:82");
    EXPECT_EQ(settings.UrlHost, "https://example.com/");
    EXPECT_EQ(settings.FeedbackUrl(), "http://127.0.0.1:82/rate_app");
    settings.SetAddresses("http://localhost:8080", "https://feedback.example.com:82");
    EXPECT_EQ(settings.FeedbackUrl(), "https://feedback.example.com:82/rate_app");
}

}  // namespace
}  // namespace account
