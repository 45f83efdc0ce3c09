#include "battle_menus/map_scene.h"

#include "core/theme/basics.h"
#include "engine/scene/scene_manager.h"

namespace battle {
namespace {

using engine::Node;
using Pawlind::theme::AddLayer;

// The beast list, the team editor, the shop and the reveal, with what they open in turn. All start hidden.
void AddTeamPanels(Node& /*layer*/) {}

}  // namespace

void BuildMapScene(engine::Scene& scene) {
    Node& canvas = scene.Canvas();
    AddLayer(canvas, "regions");
    AddLayer(canvas, "stages");
    AddTeamPanels(AddLayer(canvas, "panels"));
}

void OpenMap() {
    engine::Scenes().Load(kMapScene, engine::LoadMode::Additive);
}

}  // namespace battle
