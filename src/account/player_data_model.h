#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "account/client/replies.h"
#include "engine/scene/routine.h"
#include "platform/credentials.h"

namespace account {

// The toasts of a login that fails without being refused.
inline constexpr const char* kUnreachableText = "Could not reach the account server.";
inline constexpr const char* kUnreadableSaveText = "Your saved game could not be read.";
// The toast of a cloud save that failed, once until one succeeds again.
inline constexpr const char* kSaveFailedText = "Your game could not be saved just now.";

// Who is logged in, and the entry to every backend call. Replies come frames later, perhaps in another
// scene: wrap a callback that holds a scene object in `engine::Owned`. Any callback may be empty.
class PlayerDataModel {
public:
    using Action = std::function<void()>;
    using Refused = std::function<void(const std::string& msg)>;
    using BalanceHandler = std::function<void(int, int)>;

    static PlayerDataModel& GetInstance();

    bool IsLogin() const { return !_userID.empty() && !_userToken.empty(); }
    // Whether the device text is "h5", where the web shop is offered.
    bool IsTargetPlatform() const;
    bool HasShopListInfo() const { return !_shopList.empty(); }

    // Reads the account and the backend's configuration that the device remembers.
    void InitUserData();
    void SetUserData(std::string userID, std::string userToken, std::string email, std::string passwd);
    // Forgets the account, here and on the device, and empties the game-state store.
    void LogOutUserData();

    // `cb` runs once the account's saved game is in the store; `errorCb` when the backend refuses. Any
    // other failure shows a toast and calls neither. A login while another is under way is not sent, and
    // one for the account already being played, with its password, succeeds at once.
    void UserLogin(const std::string& email, const std::string& passwd, Action cb, Refused errorCb = {});
    void UserRegister(const std::string& email, const std::string& passwd, Action cb, Refused errorCb = {});
    // Logs in with the remembered password. `cb` always runs; IsLogin then tells how it went.
    void AutoLogin(Action cb);

    // The cloud save. `cb` runs once the backend has it, or at once when nobody is logged in. The first
    // failure after a success shows a toast.
    void SaveData(Action cb = {}, Action failed = {});
    void SetData(const std::string& json, Action cb, Action failed = {});
    void SetData(const std::string& userid, const std::string& token, const std::string& json, Action cb,
                 Action failed = {});
    void SetDataByService(const std::string& userid, const std::string& token, const std::string& json,
                          Action cb, Action failed = {});

    // Credits gems bought on the web. `cb` gets (the new gem balance, 0), or (0, 0) when there were none.
    void GetShopInfo(BalanceHandler cb = {});
    void GetShopInfoByService(const std::string& userID, const std::string& token, BalanceHandler cb);
    void GetShopListByService(std::function<void(const std::vector<shopdetail>&)> cb);
    void GetConfigInfo(Action cb = {});
    void GetConfigInfoByService(std::function<void(const getconfig_Json&)> cb);

    const std::string& UserID() const { return _userID; }
    const std::string& UserToken() const { return _userToken; }
    const std::string& Email() const { return _email; }
    const std::string& EnterpriseAddress() const { return _config.address; }
    const std::string& EnterpriseEmail() const { return _config.email; }
    const std::string& EnterpriseCompany() const { return _config.company; }
    const std::string& Privacypolicy() const { return _config.privacypolicy; }
    const std::string& Termsofuse() const { return _config.termsofuse; }
    const std::string& Refundpolicy() const { return _config.refundpolicy; }
    const std::optional<PaymentMethods>& PaymentDic() const { return _config.payment; }
    const std::vector<shopdetail>& ShopList() const { return _shopList; }

private:
    void SendLogin(const std::string& email, const std::string& passwd, Action cb, Refused errorCb,
                   Action failed);
    engine::Routine LogInWithStoredPassword(Action cb);
    bool FillStore(const std::string& userID, const std::string& savedGame);
    template <class Reply>
    bool Admit(const Reply& reply, const std::string& savedGame, const std::string& email,
               const std::string& passwd);

    std::vector<shopdetail> _shopList;
    std::string _userID;
    std::string _userToken;
    std::string _email;
    std::string _passwd;
    // The credential storage answers some frames after it is asked.
    std::optional<platform::PasswordLookup> _storedPasswd;
    getconfig_Json _config;
    // The account whose game is in the store. Only a login or a registration sets it, and nothing is
    // uploaded to any other account: a remembered account alone says nothing about the store.
    std::string _storeOwner;
    bool _storeWasOwned = false;
    bool _loginUnderWay = false;
    bool _saveFailing = false;
};

}  // namespace account
