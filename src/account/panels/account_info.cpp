#include "account/panels/account_info.h"

#include "account/panels/leaving.h"
#include "account/player_data_model.h"
#include "account/toast/common_tips.h"
#include "engine/render/text.h"

namespace account {

void AccountInfo::OnFrame() {
    if (!_view.textId->IsLive()) return;
    const PlayerDataModel& player = PlayerDataModel::GetInstance();
    _view.textId->SetText(player.IsLogin() ? "ID:" + player.Email() : "No User");
}

void AccountInfo::HeadOnClick() {
    const auto& panel = PlayerDataModel::GetInstance().IsLogin() ? _view.LogOutPanel : _view.AccountPanel;
    if (panel) panel->SetActive(true);
}

void AccountInfo::TestUpLoadData() {
    PlayerDataModel::GetInstance().SaveData([] { ShowToast("Your game is saved."); }, ShowSaveFailed);
}

}  // namespace account
