#pragma once

#include <string>

#include "core/theme/ui_button.h"
#include "engine/scene/per_game.h"
#include "meta/enemy_rewards/reward_lines.h"

namespace Pawlind {

/// The level-defeated popup: it lists a level's rewards, counts down, and leads to the battle map.
/// It pays nothing, and no kill opens it.
class BossComplete : public engine::Behaviour, public engine::Instanced<BossComplete> {
public:
    struct View {
        engine::Ref<engine::Text> note;
        engine::Ref<engine::Figure> monster;
        engine::Ref<engine::Text> monsterName;
        RewardLines rewards;
        engine::Ref<UIButton> nextStage;
    };

    explicit BossComplete(View view) : _view(std::move(view)) {}

    /// `lvMonster` counts from 1.
    void Show(int lvMonster, const std::string& monsterName);
    void Close();

    void OnCreate() override;
    void OnFrame() override;

private:
    View _view;
    float _timeNext = 0;
    bool _allowChangeScene = false;
};

BossComplete& BuildBossComplete(engine::Node& popups);

}  // namespace Pawlind
