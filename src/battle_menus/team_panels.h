#pragma once

namespace engine {
class Node;
}

namespace battle {

class BeastInfoHomePanel;
class MonsterList;
class PanelReceive2;
class ShopPanel;
class TeamBuildPanel;

/// The panels in which the player looks after beasts and teams. "Main" and "Map" each have a set.
struct TeamPanels {
    MonsterList& list;
    TeamBuildPanel& editor;
    ShopPanel& shop;
    BeastInfoHomePanel& detail;
    PanelReceive2& reveal;
};

/// The map's set, all hidden, with the dialogs that it needs.
TeamPanels BuildTeamPanels(engine::Node& layer);
/// The main scene's set, over its screens; the editor is the screen TEAM_BUILD of `screens`.
TeamPanels BuildHomeTeamPanels(engine::Node& screens);

}  // namespace battle
