/*
 * Sends the game's account, shop and configuration requests to the backend and hands the parsed
 * replies to callbacks. Login, registration, the article list and the configuration each run as a
 * routine that sends, waits, parses and then calls back. Saves and balance queries go through the
 * shared upload queue instead, which keeps them in order and advances when it is polled. Init sets
 * the device text that login and registration send, so it has to run before them.
 */
#include "account/client/http_data_manager.h"

#include "account/client/backend_settings.h"
#include "account/client/exchange.h"
#include "account/player_data_model.h"
#include "account/toast/common_tips.h"
#include "core/store/dictionary_json_serializer.h"
#include "platform/clock.h"
#include "platform/log.h"

namespace account {
namespace {

using engine::Routine;
using platform::HttpRequest;
using platform::LogInfo;

// The pause between a successful login or upload and its callback.
constexpr float kSettleSeconds = 0.5f;

HttpRequest Get(const char* path) {
    return platform::Http().Get(HttpDataManager::UrlHost() + path, kReplySeconds);
}

HttpRequest Post(const char* path, const platform::FormFields& fields) {
    return platform::Http().PostForm(HttpDataManager::UrlHost() + path, fields, kReplySeconds);
}

// The wait holds a reference to the request, so the request must outlive it. The routines below
// ensure this by keeping the request as a local of their own.
engine::Wait Finished(const HttpRequest& request) {
    return engine::Until([&request] { return request.IsDone(); });
}

// Takes the action by value, because the routine lasts longer than the call that starts it.
Routine AfterSettling(HttpDataManager::Action action) {
    co_await engine::RealSeconds(kSettleSeconds);
    action();
}

bool HasId(const std::string& userID) {
    if (userID.empty()) platform::LogError("ID Error! It's empty.");
    return !userID.empty();
}

// Whether a login or registration went through; if not, tells whoever should know.
template <class Reply>
bool Accepted(const std::optional<Reply>& reply, const HttpDataManager::Refused& errcb,
              const HttpDataManager::Action& unanswered) {
    // Code 200 passes. Any other code, say 401, shows a toast and goes to `errcb`; a missing or
    // unreadable reply goes to `unanswered` without a toast.
    if (reply && reply->code == kSuccessCode) return true;
    if (reply) {
        ShowToast(reply->msg.empty() ? "The account server refused." : reply->msg);
        if (errcb) errcb(reply->msg);
    } else if (unanswered) {
        unanswered();
    }
    return false;
}

}  // namespace

// The enum's value is the index, so the names must keep the order of DeviceType: h5 is 2 and gives
// "h5".
std::string DeviceTypeName(DeviceType type) {
    constexpr const char* kNames[] = {"Apple", "Android", "h5", "Other"};
    return kNames[static_cast<int>(type)];
}

// Looks the address up at each call and keeps no copy, so the settings must be filled in before
// the first request.
const std::string& HttpDataManager::UrlHost() {
    return engine::PerGame<BackendSettings>().UrlHost;
}

void HttpDataManager::Init() {
    PlayerDataModel::GetInstance().InitUserData();
    const std::string& custom = engine::PerGame<BackendSettings>().CustomDevice;
    if (!custom.empty()) LogInfo("Device: {}", custom);
    // The custom text wins whenever there is one, so "Other" is used only after CustomDevice has
    // been emptied.
    _device = custom.empty() ? DeviceTypeName(DeviceType::Other) : custom;
}

void HttpDataManager::UserLogin(std::string email, std::string passwd, Handler<login_Json> cb, Refused errcb,
                                Action unanswered) {
    // The arguments move into the routine, which then owns them across its waits; references to
    // the caller's strings could dangle by the time the reply comes.
    StartRoutine(UserLoginByServer(std::move(email), std::move(passwd), std::move(cb), std::move(errcb),
                                   std::move(unanswered)));
}

void HttpDataManager::UserRegister(std::string email, std::string passwd, Handler<register_Json> cb,
                                   Refused errcb, Action unanswered) {
    StartRoutine(UserRegisterByServer(std::move(email), std::move(passwd), std::move(cb), std::move(errcb),
                                      std::move(unanswered)));
}

void HttpDataManager::SetData(std::string userID, std::string token, std::string json, Action cb,
                              Action failed) {
    if (!HasId(PlayerDataModel::GetInstance().UserID())) return;
    SetDataByServer(std::move(userID), std::move(token), std::move(json), std::move(cb), std::move(failed));
}

void HttpDataManager::SetDataByServer(std::string userID, std::string token, std::string json, Action cb,
                                      Action failed) {
    // No login could read it back, and the account would be lost.
    if (constexpr auto kMax = Pawlind::DictionaryJsonSerializer::kMaxBytes; json.size() > kMax) {
        platform::LogError(
            "SetDataByServer refused: the saved game is {} bytes, more than the {} that can be read",
            json.size(), kMax);
        // This runs inside the caller's own call, before anything is queued, so `failed` must not
        // rely on SetDataByServer having returned.
        if (failed) failed();
        return;
    }
    // Capturing `this` is sound because the queue that holds the lambda is a member of this
    // object. Success goes through a routine and so needs further frames for its pause; failure is
    // reported directly from the queue, even while FinishUploads blocks.
    auto done = [this, cb = std::move(cb), failed = std::move(failed)](bool stored) {
        if (stored && cb) StartRoutine(AfterSettling(cb));
        if (!stored && failed) failed();
    };
    _uploads.Add(
        {UrlHost() + "/api/putconfig", std::move(userID), std::move(token), std::move(json), {done}});
}

void HttpDataManager::GetShopInfo(std::string userID, std::string token, BalanceHandler cb) {
    if (!HasId(PlayerDataModel::GetInstance().UserID())) return;
    // The time is taken when the query is asked, not when it is sent, so a query that waits behind
    // an upload still carries the earlier time.
    GetShopInfoByServer(std::move(userID), std::move(token), platform::UnixMilliseconds(), std::move(cb));
}

void HttpDataManager::GetShopList(const std::string& userID, const std::string& /*token*/,
                                  Handler<std::vector<shopdetail>> cb) {
    // The ID only has to be present: the request itself is the same for every user.
    if (HasId(userID)) StartRoutine(GetShopListByServer(std::move(cb)));
}

void HttpDataManager::GetConfigInfo(Handler<getconfig_Json> cb) {
    StartRoutine(GetConfigInfoByServer(std::move(cb)));
}

Routine HttpDataManager::UserLoginByServer(std::string email, std::string passwd, Handler<login_Json> cb,
                                           Refused errcb, Action unanswered) {
    const HttpRequest request =
        Post("/api/login", {{"email", email}, {"passwd", passwd}, {"device", _device}});
    co_await Finished(request);
    // Secret, because a login reply carries the token: if it cannot be parsed, only its size
    // reaches the log.
    const auto reply = ReadReply<login_Json>("UserLoginByServer", request.Response(), Secrecy::Secret);
    if (!Accepted(reply, errcb, unanswered)) co_return;
    // The pause comes after the check, so a refusal or a missing reply is reported without it.
    co_await engine::RealSeconds(kSettleSeconds);
    LogInfo("UserLoginByServer success! ,msg:{},code:{}", reply->msg, reply->code);
    if (cb) cb(*reply);
}

Routine HttpDataManager::UserRegisterByServer(std::string email, std::string passwd,
                                              Handler<register_Json> cb, Refused errcb, Action unanswered) {
    const HttpRequest request =
        Post("/api/register", {{"email", email}, {"passwd", passwd}, {"device", _device}});
    co_await Finished(request);
    const auto reply = ReadReply<register_Json>("UserRegisterByServer", request.Response(), Secrecy::Secret);
    // Comes before the check, so that a refused registration leaves its code and message in the
    // log as well.
    if (reply) {
        LogInfo("---> UserRegisterByServer : code {}, msg {}, userid {}, email {}, {} articles", reply->code,
                reply->msg, reply->userid, reply->email, reply->listcoin.size());
    }
    if (!Accepted(reply, errcb, unanswered)) co_return;
    LogInfo("UserRegisterByServer success! ,msg:{},code:{}", reply->msg, reply->code);
    // Unlike a login, a registration calls back without the settling pause.
    if (cb) cb(*reply);
}

// A backend may take the next save it gets as the one that holds the gems of this reply, so the query
// waits its turn among the uploads.
void HttpDataManager::GetShopInfoByServer(std::string userID, std::string token, std::int64_t uptime,
                                          BalanceHandler cb) {
    // Copies the ID, token and time, since the queue may call this long after the function has
    // returned. The request is created only when its turn comes, so waiting in the queue does not
    // use up its reply time.
    const auto send = [=] {
        return Post("/api/getcoin",
                    {{"userid", userID}, {"token", token}, {"uptime", std::to_string(uptime)}});
    };
    const auto answered = [cb = std::move(cb)](const platform::HttpResponse& response) {
        const auto reply = ReadReply<getcoin_Json>("GetShopCoinByServer", response, Secrecy::Secret);
        // A failed or refused query ends here without calling `cb`. The queue goes on to its next
        // entry either way.
        if (!reply || reply->code != kSuccessCode) return;
        LogInfo("GetShopCoinByServer success! ,msg:{},code:{}", reply->msg, reply->code);
        if (cb) cb(reply->coin, reply->gem);
    };
    _uploads.Ask({send, answered});
}

Routine HttpDataManager::GetShopListByServer(Handler<std::vector<shopdetail>> cb) {
    const HttpRequest request = Get("/api/listcoin");
    co_await Finished(request);
    const auto reply = ReadReply<listcoin_Json>("GetShopListByServer", request.Response(), Secrecy::Public);
    // Failure is silent for the caller: `cb` runs only for a readable reply with code 200.
    if (!reply || reply->code != kSuccessCode) co_return;
    LogInfo("GetShopListByServer success! , Count:{}", reply->data.size());
    if (cb) cb(reply->data);
}

Routine HttpDataManager::GetConfigInfoByServer(Handler<getconfig_Json> cb) {
    const HttpRequest request = Get("/api/getconfig");
    co_await Finished(request);
    // Prepared once for both log lines. The first is written before the reply is parsed, so it
    // also shows replies that are then turned down.
    const std::string body = BodyForLog(request.Response().body, Secrecy::Public);
    LogInfo("{}", body);
    const auto reply =
        ReadReply<getconfig_Json>("GetConfigInfoByServer", request.Response(), Secrecy::Public);
    if (!reply || reply->code != kSuccessCode) co_return;
    LogInfo("GetConfigInfoByServer success! {}", body);
    if (cb) cb(*reply);
}

}  // namespace account
