#pragma once

#include "meta/enemy_rewards/reward_lines.h"

namespace Pawlind {

/// The rewards of the enemy being fought, shown while its gift button is held.
class TooltipEnemyScr : public engine::Behaviour {
public:
    explicit TooltipEnemyScr(RewardLines lines) : _lines(std::move(lines)) {}

    void OnShow() override;

private:
    RewardLines _lines;
};

/// Hidden; it is handed to the HUD, which shows it.
TooltipEnemyScr& BuildEnemyTooltip(engine::Node& popups);

}  // namespace Pawlind
