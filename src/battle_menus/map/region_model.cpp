/*
 * Builds one region of the map as a small tree of nodes and restyles it by state. BuildRegion
 * makes the widgets once and keeps references to them in a RegionModel; Show then only changes
 * those widgets, so it can be called again whenever the state or the stars change.
 */
#include "battle_menus/map/region_model.h"

#include "battle/data/game_data.h"
#include "battle_menus/map/region_art.h"
#include "core/theme/theme.h"
#include "platform/format.h"

namespace battle {

using namespace Pawlind::theme;

namespace {

constexpr Color kLockedTint = Color::Hex(0xbfbbdc);

const char* Seal(RegionState state) {
    if (state == RegionState::Locked) return "map/seal_dark";
    return state == RegionState::Current ? "map/seal_current" : "map/seal_light";
}

}  // namespace

// Passed and Current differ only in the seal. Locked also tints the island, blocks the button,
// hides the stars and puts the lock in place of the number.
void RegionModel::Show(RegionState state, const std::string& stars) const {
    const bool open = state != RegionState::Locked;
    _view.button->SetInteractable(open);
    _view.island->SetColor(open ? kWhite : kLockedTint);
    _view.seal->SetPicture(Seal(state));
    _view.number->SetActive(open);
    _view.lock->SetActive(!open);
    _view.starsGo->SetActive(open);
    _view.starAmountTxt->SetText(stars);
}

RegionModel& BuildRegion(Node& parent, int region, Vec2 at) {
    Node& root = parent.AddChild(fmt::format("region{}", region), at, {460, 460});
    RegionModel::View view{.button = root.Add<Pawlind::UIButton>()};
    view.island = AddPicture(root, "island", {}, RegionArt::Island(region));

    view.starsGo = AddPicture(root, "stars", {26, -238}, "ui/pill_dark", {210, 60}).GetNode();
    view.starAmountTxt = AddAmount(*view.starsGo, "count", {0, -2}, "icons/star", "", 32);

    Node& plate = AddPicture(root, "plate", {26, -180}, "ui/pill", {390, 72}).GetNode();
    // Chapters count from 1, so region 0 takes the title of chapter 1.
    AddLabel(plate, "name", {26, 2}, GameData::Instance().chapterDatas.GetChapterData(region + 1).title,
             {.style = Heading, .size = {300, 0}, .fontSize = 34});
    view.seal = AddPicture(plate, "seal", {-182, 8}, Seal(RegionState::Locked));
    Node& seal = view.seal->GetNode();
    // The number and the lock share one spot on the seal, and Show leaves just one of them active.
    view.number =
        AddLabel(seal, "number", {0, -6}, std::to_string(region + 1), {.style = Title, .fontSize = 52})
            .GetNode();
    view.lock = AddIcon(seal, "lock", {0, -6}, "ui/lock", 62).GetNode();
    return root.Add<RegionModel>(region, view);
}

}  // namespace battle
