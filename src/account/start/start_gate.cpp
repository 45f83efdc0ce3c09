#include "account/start/start_gate.h"

#include "account/player_data_model.h"
#include "core/boot/singleton.h"

namespace account {
namespace {

struct AutoLoginState {
    bool isAutoLogin = false;
};

}  // namespace

void TestMono::BtnOnClick() {
    if (PlayerDataModel::GetInstance().IsLogin()) {
        engine::Scenes().Load("Main");
    } else {
        _accountPanel->SetActive(true);
    }
}

void GameAutoLogin::OnCreate() {
    Pawlind::KeepAcrossScenes(GetNode());
}

void GameAutoLogin::OnFirstFrame() {
    if (!std::exchange(engine::PerGame<AutoLoginState>().isAutoLogin, true)) {
        PlayerDataModel::GetInstance().AutoLogin({});
    }
    GetNode().Destroy();
}

}  // namespace account
