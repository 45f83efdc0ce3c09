/*
 * Loads the battle mode's tables from packaged JSON into one shared object on first use, and gives
 * a new player's saved data its first online time.
 */
#include "battle/data/game_data.h"

#include "battle/save/crush_string_helper.h"
#include "core/store/player_prefs_helper.h"
#include "platform/clock.h"
#include "platform/json.h"

namespace battle {
namespace {

GameData Load() {
    using platform::JsonView;
    const JsonView sprites = JsonView::LoadAsset("config/battle/sprites.json");
    return {StageDatas::Read(JsonView::LoadAsset("config/battle/stages.json")),
            ChapterDatas::Read(JsonView::LoadAsset("config/battle/chapters.json")),
            RewardSprites::Read(sprites["rewards"]),
            MonsterDesSprites::Read(JsonView::LoadAsset("config/battle/descriptions.json")),
            StatusSprites::Read(sprites["statuses"]),
            CritSprites::Read(sprites["crits"])};
}

}  // namespace

const GameData& GameData::Instance() {
    // A local static is built once, even if several threads arrive together, and references to it
    // stay valid until the program exits.
    static const GameData data = Load();
    return data;
}

void GameData::OnEnable() {
    using Pawlind::PlayerPrefsHelper;
    // A stored time is kept, so calling this again never restarts the clock.
    if (!PlayerPrefsHelper::GetString(CrushStringHelper::LastOnLineDateTime, "").empty()) return;
    PlayerPrefsHelper::SetString(CrushStringHelper::LastOnLineDateTime, platform::UtcNow().ToString());
}

}  // namespace battle
