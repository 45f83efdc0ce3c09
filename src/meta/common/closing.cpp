/*
 * Saves the player's data only if the screen's own node has been deactivated, which tells closing
 * from unloading.
 */
#include "meta/common/closing.h"

#include "account/player_data_model.h"

namespace Pawlind {

void CloudSaveIfClosed(const engine::Node& screen) {
    if (!screen.IsActive()) account::PlayerDataModel::GetInstance().SaveData();
}

}  // namespace Pawlind
