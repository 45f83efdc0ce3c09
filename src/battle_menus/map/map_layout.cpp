/*
 * Builds the world map, each helper adding its nodes to the root and its refs to the view. The
 * order within the lists matters, since MapController takes a region's number as its index and
 * divides it to find the area. The controller is added last, when the view is complete, and the
 * panels it opens are passed in ready made.
 */
#include <array>

#include "battle/data/stage_datas.h"
#include "battle_menus/map/map_controller.h"
#include "core/theme/theme.h"
#include "engine/render/particle_system.h"
#include "merge/tutorial/typewriter.h"

namespace battle {

using namespace Pawlind::theme;

namespace {

// These follow the shoals and the dotted trail of the picture "map/world".
constexpr std::array<Vec2, kChapterCount> kRegionPlaces{
    {{-250, -540}, {260, -310}, {-260, -40}, {260, 280}, {-260, 540}}};
// The sea and the sky.
constexpr std::array<Vec2, 2> kAreaPlaces{{{0, -300}, {0, 400}}};
// Equals 3, so the regions of the second area, the sky, are the ones that float.
constexpr int kFirstFloatingRegion = MapController::kRegionsPerArea;

void AddRegions(Node& root, MapController::View& view) {
    for (int region = 0; region < kChapterCount; ++region) {
        RegionModel& model = BuildRegion(root, region, kRegionPlaces.at(static_cast<std::size_t>(region)));
        // The bob moves a child and not the region's own node, because MarkCurrent copies that
        // node's position for the arrow.
        if (region >= kFirstFloatingRegion) AddBob(model.GetNode().Child(0), 8, static_cast<float>(region));
        view.regions.emplace_back(model);
    }
}

void AddDriftingCloud(Node& parent, const std::string& picture, Vec2 from, float way, float seconds) {
    Node& cloud = AddIcon(parent, "cloud", from, picture, 260).GetNode().SetAlpha(0.75f);
    // The path ends where it starts, so the loop has no jump. From x = -470 with a way of 120 in
    // 17 seconds, the cloud is at -350 after 8.5 seconds and back at -470 after 17.
    const engine::Clip drift =
        engine::Clip(seconds)
            .Move(cloud, {{0, from}, {seconds / 2, from + Vec2{way, 0}}, {seconds, from}})
            .Loop();
    cloud.Add<engine::Animator>().AddState("drift", drift).SetEntryState("drift");
}

void AddAreas(Node& root, MapController::View& view) {
    // Two areas of three regions each serve up to six regions; a seventh would need another place
    // here.
    for (const Vec2 at : kAreaPlaces) view.areas.emplace_back(root.AddChild("area", at));
    view.cloud = root.AddChild("clouds").SetActive(false);
    // 17, 23 and 29 share no factor, so the three clouds return to their starting places together
    // only every 17 * 23 * 29 = 11339 seconds.
    AddDriftingCloud(*view.cloud, "scenes/cloud1", {-470, 60}, 120, 17);
    AddDriftingCloud(*view.cloud, "scenes/cloud3", {440, 130}, -110, 23);
    AddDriftingCloud(*view.cloud, "scenes/cloud2", {90, 170}, -130, 29);
}

// It waits on the last region, for a player who has left even that behind.
Node& AddArrow(Node& root) {
    // It lies on a region that can be tapped, so it must let the pointer through.
    Node& here = root.AddChild("here", kRegionPlaces.back()).SetIgnoresPointer(true);
    here.AddChild("sparkle").SetScale(1.3f).Add<engine::ParticleSystem>("sparkle");
    AddBob(AddIcon(here, "arrow", {150, 120}, "ui/arrow_down", 124).GetNode(), 16, 1.1f);
    return here;
}

void AddButtons(Node& root, MapController::View& view) {
    view.back = AddIconButton(root, "back", {-450, 879}, {.icon = "icons/back", .color = Berry, .size = 116});
    AddRibbon(root, "ribbon", {0, 866}, "World Map", 640, Honey);

    Node& dock = AddRow(root, "dock", {262, -830}, 22);
    const auto add = [&](const char* name, const char* icon, const char* caption, Tone tone) -> auto& {
        return AddIconButton(dock, name, {}, {.icon = icon, .caption = caption, .color = tone, .size = 152});
    };
    view.rewards = add("open_rewards", "icons/gift", "Rewards", Honey);
    view.beasts = add("open_beasts", "icons/team", "Monsters", Leaf);
    view.shop = add("open_shop", "icons/shop", "Shop", Plum);
    view.redDotIcon = AddNoticeDot(view.rewards->GetNode());
}

void AddFirstVisit(Node& root, MapController::View& view) {
    // Stands on the first region and stays hidden, along with its hand, until Step3 switches it
    // on.
    view.fakeLevel =
        AddIconButton(root, "fake_level", kRegionPlaces.front(),
                      {.icon = "icons/battle", .caption = "Level 1", .color = Berry, .size = 190});
    AddTapHand(view.fakeLevel->GetNode().SetActive(false), "hand", {20, -20});
    view.message = Pawlind::BuildTypewriter(root, -120);
}

}  // namespace

MapController& BuildMap(Node& parent, const MapController::Panels& panels) {
    Node& root = AddLayer(parent, "world");
    AddPicture(root, "backdrop", {}, "map/world").GetNode().SetOpaque(true).SetCatchesPointer(true);
    MapController::View view{.panels = panels};
    AddAreas(root, view);
    AddRegions(root, view);
    view.arrowHere = AddArrow(root);
    AddButtons(root, view);
    AddFirstVisit(root, view);
    return root.Add<MapController>(view);
}

}  // namespace battle
