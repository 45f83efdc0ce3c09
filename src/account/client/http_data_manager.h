#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "account/client/replies.h"
#include "account/client/upload_queue.h"
#include "core/boot/singleton.h"

namespace account {

enum class DeviceType { Apple, Android, h5, Other };

std::string DeviceTypeName(DeviceType type);

// The game's only client of its backend. Requests run on this lasting object, so they outlive scenes: wrap
// a callback that holds a scene object in `engine::Owned`. Any callback may be empty. Nothing is retried.
class HttpDataManager : public Pawlind::Singleton<HttpDataManager> {
public:
    using Action = std::function<void()>;
    // Gets the backend's reason for a refusal, which has already been shown as a toast.
    using Refused = std::function<void(const std::string& msg)>;
    template <class Reply>
    using Handler = std::function<void(const Reply&)>;
    using BalanceHandler = std::function<void(int coin, int gem)>;

    static constexpr const char* kName = "HttpDataManager";

    // The backend's base address, ending in "/".
    static const std::string& UrlHost();
    // The web shop is offered only when this is "h5".
    const std::string& Device() const { return _device; }

    // `unanswered` runs when no readable reply came in time.
    void UserLogin(std::string email, std::string passwd, Handler<login_Json> cb, Refused errcb,
                   Action unanswered = {});
    void UserRegister(std::string email, std::string passwd, Handler<register_Json> cb, Refused errcb,
                      Action unanswered = {});
    // `cb` runs once this saved game, or a newer one, is stored; `failed` otherwise.
    void SetData(std::string userID, std::string token, std::string json, Action cb, Action failed = {});
    void GetShopInfo(std::string userID, std::string token, BalanceHandler cb);
    void GetShopList(const std::string& userID, const std::string& token,
                     Handler<std::vector<shopdetail>> cb);
    void GetConfigInfo(Handler<getconfig_Json> cb);

    // For when no more frames will come: blocks until the uploads are answered, or the time is up.
    void FinishUploads(double seconds) { _uploads.Finish(seconds); }

    void OnFrame() override { _uploads.Poll(); }

private:
    void Init() override;

    engine::Routine UserLoginByServer(std::string email, std::string passwd, Handler<login_Json> cb,
                                      Refused errcb, Action unanswered);
    engine::Routine UserRegisterByServer(std::string email, std::string passwd, Handler<register_Json> cb,
                                         Refused errcb, Action unanswered);
    // Not a routine like the others: an upload must go on when no more frames come.
    void SetDataByServer(std::string userID, std::string token, std::string json, Action cb, Action failed);
    // Nor this: it takes its turn among the uploads.
    void GetShopInfoByServer(std::string userID, std::string token, std::int64_t uptime, BalanceHandler cb);
    engine::Routine GetShopListByServer(Handler<std::vector<shopdetail>> cb);
    engine::Routine GetConfigInfoByServer(Handler<getconfig_Json> cb);

    std::string _device;
    UploadQueue _uploads;
};

}  // namespace account
