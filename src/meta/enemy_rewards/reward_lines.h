#pragma once

#include <string>

#include "engine/scene/node.h"

namespace engine {
class Text;
}

namespace Pawlind {

struct EnemyReward;

/// The four amounts that killing an enemy pays. Each label's parent is its row.
struct RewardLines {
    engine::Ref<engine::Text> soul;
    engine::Ref<engine::Text> gems;
    engine::Ref<engine::Text> medals;
    engine::Ref<engine::Text> chests;

    /// `prefix` goes before each amount.
    void Show(const EnemyReward& reward, const std::string& prefix) const;
};

/// A dark, hidden card that lists the four, and never takes the finger.
engine::Node& AddRewardTooltip(engine::Node& parent, std::string name, engine::Vec2 at, RewardLines& lines);

}  // namespace Pawlind
