#pragma once

#include "battle/data/beast_team_info.h"
#include "engine/scene/behaviour.h"

namespace engine {
class ScrollView;
}

namespace battle {

class BeastInfoHomePanel;
class ShopPanel;
class TeamBuildPanel;

/// The page of all the beasts that the player holds medals of, with the ways to the team, the shop and
/// the map.
class MonsterList : public engine::Behaviour {
public:
    struct View {
        engine::Ref<engine::ScrollView> scrollTeam;
        /// Shown to a player who has no beast yet.
        engine::Ref<engine::Node> emptyNote;
        engine::Ref<BeastInfoHomePanel> beastInfoHomePanel;
        engine::Ref<ShopPanel> shopPanel;
        engine::Ref<TeamBuildPanel> teamBuildPanel;
    };

    explicit MonsterList(View view) : _view(std::move(view)) {}

    void SpawnHomeTeam();
    void ClickTeamBuild() const;
    void OnClickShop() const;
    void LoadBattle() const;
    /// Brings the cards up to date, if the list is shown.
    void BackToMonsterList();

    void OnCreate() override;
    void OnShow() override { SpawnHomeTeam(); }

private:
    void ShowPanelInfo(const BeastRecord& record) const;

    View _view;
};

/// Starts hidden.
MonsterList& BuildMonsterList(engine::Node& parent, BeastInfoHomePanel& detail, ShopPanel& shop,
                              TeamBuildPanel& editor);

}  // namespace battle
