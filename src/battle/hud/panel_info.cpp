/*
 * Keeps the ultimate buttons in step with the beasts that enter and die, and places the damage
 * ranking under them. Whatever adds or releases buttons ends with FitButtons, which counts the
 * children of the button row, so it must come after the change. It decides whether the hint shows
 * and how far the row is shrunk.
 */
#include "battle/hud/panel_info.h"

#include <algorithm>

#include "battle/common/object_pool.h"
#include "battle/entities/beast_base.h"
#include "battle/hud/skill03_item_view.h"
#include "battle/manager/game_manager.h"
#include "battle/scene/sprite_duplicator.h"
#include "core/theme/theme.h"

namespace battle {
namespace {

constexpr int kUltimateStar = 3;
constexpr float kButtonSpacing = 12;
constexpr float kButtonRoom = 1050;

}  // namespace

void PanelInfo::RestartGame() const {
    _view.beastScrollView->RemoveItemViews();
    GetNode().SetLocalPosition({0, _view.mark->BottomY()});
    ObjectPool::ReleaseChildren(*_view.skill03Parent);
    FitButtons();
}

void PanelInfo::InitSkill3(BeastBase& beast) const {
    if (beast.curStar < kUltimateStar) return;
    ObjectPool::GetPooledObject(Skill03ItemView::Pref(), *_view.skill03Parent)
        .Get<Skill03ItemView>()
        ->SetUp(beast);
    FitButtons();
}

void PanelInfo::OnBeastDie(const BeastBase& beast) const {
    // UltimateButtons returns a vector of its own, so releasing a button does not disturb the
    // loop.
    for (const Skill03ItemView* button : UltimateButtons()) {
        if (button->Beast() == &beast) ObjectPool::ReleaseObject(button->GetNode());
    }
    FitButtons();
}

std::vector<Skill03ItemView*> PanelInfo::UltimateButtons() const {
    return _view.skill03Parent->GetAllInChildren<Skill03ItemView>();
}

void PanelInfo::FitButtons() const {
    const auto count = static_cast<float>(_view.skill03Parent->ChildCount());
    // A team that will bring an ultimate is not told where it would go while its beasts have yet to enter.
    const bool ultimateComing = std::ranges::any_of(
        Battle().MyTeam(), [](const BeastRecord& beast) { return beast && beast->curStar >= kUltimateStar; });
    _view.hint->SetActive(count == 0 && !ultimateComing);
    const float width = count * (Skill03ItemView::kSize + kButtonSpacing);
    // Never above 1: a row of up to 1050 keeps its size, and a wider one is shrunk to fit, 1400 by
    // a factor of 0.75. With no buttons the width is 0 and the scale 1.
    _view.skill03Parent->SetScale(kButtonRoom / std::max(width, kButtonRoom));
}

PanelInfo& BuildPanelInfo(engine::Node& parent, SpriteDuplicator& mark) {
    using namespace Pawlind::theme;
    Node& root = parent.AddChild("info", {0, mark.BottomY()});
    AddPicture(root, "board", {0, -282}, "battle_hud/board");
    AddWell(root, "well", {0, -358}, {1052, 420});
    const std::string hint =
        fmt::format("Monsters of {} <icon=icons/star> bring their ultimate here", kUltimateStar);
    Node& hintLabel = AddLabel(root, "hint", {0, -78}, hint, {.style = Tag, .fontSize = 34}).GetNode();
    // Before the ranking, so that the glow of a ready ultimate goes under its rows.
    Node& ultimates = AddRow(root, "ultimates", {0, -62}, kButtonSpacing);
    // Two columns of 508 and the gap of 12 come to 1028, which leaves 12 on either side in the
    // well of 1052.
    return root.Add<PanelInfo>(PanelInfo::View{
        AddRanking(root, "damage", {0, -161}, {.rowSize = {508, 74}, .slots = kLargestTeam, .columns = 2}),
        ultimates, hintLabel, mark});
}

}  // namespace battle
