#include "account/player_data_model.h"

#include "account/client/exchange.h"
#include "account/client/http_data_manager.h"
#include "account/device_memory.h"
#include "account/toast/common_tips.h"
#include "core/defs/string_define.h"
#include "core/economy/utils.h"
#include "core/store/player_prefs_helper.h"
#include "engine/scene/per_game.h"
#include "engine/scene/scene_manager.h"
#include "platform/log.h"

namespace account {
namespace {

using Pawlind::PlayerPrefsHelper;

template <class Callback, class... Args>
void Call(const Callback& callback, const Args&... args) {
    if (callback) callback(args...);
}

HttpDataManager& Client() {
    return *HttpDataManager::Instance();
}

}  // namespace

PlayerDataModel& PlayerDataModel::GetInstance() {
    return engine::PerGame<PlayerDataModel>();
}

bool PlayerDataModel::IsTargetPlatform() const {
    return Client().Device() == DeviceTypeName(DeviceType::h5);
}

void PlayerDataModel::InitUserData() {
    const auto plainPassword = device_memory::ProtectPlainPassword();
    if (const auto stored = device_memory::LoadAccount()) {
        _userID = stored->userID;
        _userToken = stored->userToken;
        _email = stored->email;
        _passwd = plainPassword.value_or("");
        if (!plainPassword) _storedPasswd = platform::DeviceCredentials().Get(kReplySeconds);
    } else {
        platform::LogWarning("find on user local info!");
    }
    _config = device_memory::LoadConfig();
}

void PlayerDataModel::SetUserData(std::string userID, std::string userToken, std::string email,
                                  std::string passwd) {
    _userID = std::move(userID);
    _userToken = std::move(userToken);
    _email = std::move(email);
    _passwd = std::move(passwd);
    _storedPasswd.reset();
    device_memory::StoreAccount({_userID, _userToken, _email}, _passwd);
}

void PlayerDataModel::LogOutUserData() {
    for (std::string* field : {&_userID, &_userToken, &_email, &_passwd, &_storeOwner}) field->clear();
    _storedPasswd.reset();
    _saveFailing = false;
    device_memory::ForgetEverything();
    PlayerPrefsHelper::DeleteAll();
}

// False when the saved game cannot be read: playing on would overwrite it with a new game.
bool PlayerDataModel::FillStore(const std::string& userID, const std::string& savedGame) {
    // A repeated login brings a copy that is no newer than the game being played.
    if (userID == _storeOwner) return true;
    const std::string previousOwner = std::exchange(_storeOwner, {});
    const auto result = PlayerPrefsHelper::LoadFromJson(savedGame);
    if (result == Pawlind::RestoreResult::Unreadable) {
        _storeOwner = previousOwner;
        return false;
    }
    // The last account's scenes may have written to the store while they closed.
    if (result == Pawlind::RestoreResult::NothingSaved && _storeWasOwned) PlayerPrefsHelper::DeleteAll();
    _storeOwner = userID;
    _storeWasOwned = true;
    return true;
}

template <class Reply>
bool PlayerDataModel::Admit(const Reply& reply, const std::string& savedGame, const std::string& email,
                            const std::string& passwd) {
    if (reply.token.empty()) {
        ShowToast(kUnreachableText);
        return false;
    }
    const std::string userID = std::to_string(reply.userid);
    // A slow reply for one account must not swap the store under another account's running game.
    const bool playing = !_storeOwner.empty() && engine::Scenes().IsLoaded(Pawlind::StringDefine::SCENE_MAIN);
    if (playing && userID != _storeOwner) return false;
    if (!FillStore(userID, savedGame)) {
        ShowToast(kUnreadableSaveText);
        return false;
    }
    if (!reply.listcoin.empty()) _shopList = reply.listcoin;
    SetUserData(userID, reply.token, email, passwd);
    return true;
}

// A backend may offer the gems bought on the web to every login until a saved game of that login holds
// them. So while one login's gems may not be saved yet, no other login of the same game is sent: its
// reply would offer them again, and the game in the store, which it keeps, has them already.
void PlayerDataModel::SendLogin(const std::string& email, const std::string& passwd, Action cb,
                                Refused errorCb, Action failed) {
    if (_loginUnderWay) return;
    if (IsLogin() && _userID == _storeOwner && email == _email && passwd == _passwd) return Call(cb);
    _loginUnderWay = true;
    const auto accepted = [=, this](const login_Json& reply) {
        _loginUnderWay = false;
        if (!Admit(reply, reply.config, email, passwd)) return Call(failed);
        if (reply.gem > 0) Pawlind::Utils::AddRubyCoin(reply.gem);
        if (reply.gem > 0 || reply.coin > 0) SaveData();
        Call(cb);
    };
    const auto refused = [this, errorCb = std::move(errorCb)](const std::string& msg) {
        _loginUnderWay = false;
        Call(errorCb, msg);
    };
    Client().UserLogin(email, passwd, accepted, refused, [this, failed] {
        _loginUnderWay = false;
        ShowToast(kUnreachableText);
        Call(failed);
    });
}

void PlayerDataModel::UserLogin(const std::string& email, const std::string& passwd, Action cb,
                                Refused errorCb) {
    SendLogin(email, passwd, std::move(cb), std::move(errorCb), {});
}

void PlayerDataModel::UserRegister(const std::string& email, const std::string& passwd, Action cb,
                                   Refused errorCb) {
    const auto accepted = [=, this](const register_Json& reply) {
        if (Admit(reply, "", email, passwd)) Call(cb);
    };
    Client().UserRegister(email, passwd, accepted, std::move(errorCb), [] { ShowToast(kUnreachableText); });
}

void PlayerDataModel::AutoLogin(Action cb) {
    Client().StartRoutine(LogInWithStoredPassword(std::move(cb)));
}

engine::Routine PlayerDataModel::LogInWithStoredPassword(Action cb) {
    co_await engine::Until([this] { return !_storedPasswd || _storedPasswd->IsDone(); });
    if (const auto lookup = std::exchange(_storedPasswd, {})) _passwd = lookup->Password().value_or("");

    // The device keeps the account for the next launch, but an unfilled store must not be played.
    const auto failed = [this, cb] {
        if (_storeOwner.empty()) {
            _userID.clear();
            _userToken.clear();
        }
        Call(cb);
    };
    if (_email.empty() || _passwd.empty()) {
        platform::LogWarning("---> auto login failed! email or passwd is null!");
        co_return failed();
    }
    const auto succeeded = [cb] {
        platform::LogWarning("---> auto login success!");
        Call(cb);
    };
    const auto refused = [this, cb](const std::string&) {
        if (_storeOwner.empty()) LogOutUserData();
        Call(cb);
    };
    SendLogin(_email, _passwd, succeeded, refused, failed);
}

void PlayerDataModel::SaveData(Action cb, Action failed) {
    const auto done = [cb = std::move(cb)] {
        platform::LogInfo("---> Cloud Save Success ");
        Call(cb);
    };
    PlayerPrefsHelper::SaveData(done, std::move(failed));
}

void PlayerDataModel::SetData(const std::string& json, Action cb, Action failed) {
    SetData(_userID, _userToken, json, std::move(cb), std::move(failed));
}

void PlayerDataModel::SetData(const std::string& userid, const std::string& token, const std::string& json,
                              Action cb, Action failed) {
    SetDataByService(userid, token, json, std::move(cb), std::move(failed));
}

void PlayerDataModel::SetDataByService(const std::string& userid, const std::string& token,
                                       const std::string& json, Action cb, Action failed) {
    if (userid.empty() || token.empty()) return Call(cb);
    if (userid != _storeOwner || json.empty()) return Call(failed);
    const auto stored = [this, cb = std::move(cb)] {
        _saveFailing = false;
        Call(cb);
    };
    // Saves come often, and each failure would say the same again.
    const auto lost = [this, failed = std::move(failed)] {
        if (!std::exchange(_saveFailing, true)) ShowToast(kSaveFailedText);
        Call(failed);
    };
    Client().SetData(userid, token, json, stored, lost);
}

void PlayerDataModel::GetShopInfo(BalanceHandler cb) {
    GetShopInfoByService(_userID, _userToken, std::move(cb));
}

void PlayerDataModel::GetShopInfoByService(const std::string& userID, const std::string& token,
                                           BalanceHandler cb) {
    if (userID.empty() || token.empty()) return;
    Client().GetShopInfo(userID, token, [this, userID, cb = std::move(cb)](int coin, int gem) {
        if (userID != _storeOwner) return;
        if (gem <= 0 && coin <= 0) return Call(cb, 0, 0);
        if (gem > 0) {
            Pawlind::Utils::AddRubyCoin(gem);
            Call(cb, Pawlind::Utils::GetCurrentRubyMoney(), 0);
        }
        SaveData();
    });
}

void PlayerDataModel::GetShopListByService(std::function<void(const std::vector<shopdetail>&)> cb) {
    if (!IsLogin()) return Call(cb, std::vector<shopdetail>());
    Client().GetShopList(_userID, _userToken, std::move(cb));
}

void PlayerDataModel::GetConfigInfo(Action cb) {
    GetConfigInfoByService([this, cb = std::move(cb)](const getconfig_Json& config) {
        _config = config;
        device_memory::StoreConfig(config);
        Call(cb);
    });
}

void PlayerDataModel::GetConfigInfoByService(std::function<void(const getconfig_Json&)> cb) {
    Client().GetConfigInfo(std::move(cb));
}

}  // namespace account
