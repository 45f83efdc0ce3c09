#pragma once

#include <string>

#include "battle/data/beast_team_info.h"
#include "core/theme/palette.h"
#include "engine/scene/node.h"

namespace battle {

/// One slot of a line-up: a beast with its level and stars, or why there is none.
class PrepareItemView : public engine::Behaviour {
public:
    struct View {
        engine::Ref<engine::Image> bg;
        /// Holds the picture, the level and the stars.
        engine::Ref<engine::Node> beast;
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Text> lvlTxt;
        engine::Ref<engine::Text> starTxt;
        /// The paw of a free slot, or the lock.
        engine::Ref<engine::Image> mark;
    };

    explicit PrepareItemView(View view) : _view(std::move(view)) {}

    void SetUp(const BeastTeamInfo& beast) const;
    void SetUp(PrepareSlotType type) const;

private:
    View _view;
};

/// A grid of ten slots, five wide, "slot0" to "slot9".
engine::Node& AddLineUp(engine::Node& parent, engine::Vec2 at);
/// The slots left over are empty.
void ShowEnemies(const engine::Node& lineUp, const BeastTeam& enemies);
/// The slots left over are free up to `openSlots`, and locked from there.
void ShowMembers(const engine::Node& lineUp, const BeastTeam& members, int openSlots);

}  // namespace battle
