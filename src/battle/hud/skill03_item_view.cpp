/*
 * Draws the button that fires a beast's ultimate and runs its countdown. SetUp binds a beast and
 * starts the first countdown; a click restarts it and then sends a pooled skill off with that
 * beast. CountDownIE ticks in seconds and leaves the drawing to ShowSecondsLeft. The button's
 * interactable flag doubles as the record of whether the countdown is over, so IsReady reads it
 * back.
 */
#include "battle/hud/skill03_item_view.h"

#include "battle/common/object_pool.h"
#include "battle/entities/beast_base.h"
#include "battle/manager/game_manager.h"
#include "battle/skills/skill_factory.h"
#include "core/theme/theme.h"

namespace battle {
namespace {

using namespace Pawlind::theme;

void BuildButton(Node& root) {
    constexpr float kSize = Skill03ItemView::kSize;
    root.SetSize({kSize, kSize});
    // Bright out to past the frame's corners, so that a ready ultimate shines out of the wood around it.
    Node& glow =
        AddPicture(root, "ready", {}, "battle_hud/ready_glow", {kSize * 1.6f, kSize * 1.6f}).GetNode();
    AddPulse(glow, 1.15f);
    Node& button = root.AddChild("fire", {}, {kSize, kSize});
    AddPicture(button, "frame", {}, Art("card", Honey), {kSize, kSize});
    engine::Image& skill = AddIcon(button, "skill", {0, 3}, "", kSize - 26);
    engine::Image& shade = AddIcon(button, "shade", {0, 3}, "battle_hud/countdown_shade", kSize - 26);
    shade.SetFill(engine::FillMethod::Radial, true);
    engine::Text& seconds = AddLabel(button, "seconds", {0, 8}, "", {.style = Title, .fontSize = 58});
    engine::Image& beast = AddIcon(button, "beast", {44, -46}, "", 72);
    root.Add<Skill03ItemView>(
        Skill03ItemView::View{button.Add<Pawlind::UIButton>(), skill, beast, shade, seconds, glow});
}

}  // namespace

engine::Template Skill03ItemView::Pref() {
    return {"ultimate", BuildButton};
}

void Skill03ItemView::OnAttach() {
    _view.button->clicked.Connect(*this, [this] { OnClick(); });
}

void Skill03ItemView::SetUp(BeastBase& beast) {
    // The ultimate is the third skill; at() throws if the beast has fewer.
    const SkillDes& ultimate = beast.stats.skillDes.at(2);
    _beast = beast;
    // Must be set before the routine starts, which counts down from it.
    _countDown = ultimate.countDown;
    _view.skillImg->SetPicture(ultimate.skillSp);
    _view.beastImg->SetPicture(beast.stats.icons.front());
    GetNode().SetName("ultimate_" + beast.GetNode().Name());
    StartRoutine(CountDownIE());
}

// A possessed beast's ultimate would fall on the player's own team.
bool Skill03ItemView::IsReady() const {
    return _view.button->IsInteractable() && Battle().IsPlaying() && _beast->currentTeam == Team::My;
}

void Skill03ItemView::OnClick() {
    if (!IsReady()) return;
    StartRoutine(CountDownIE());
    if (const engine::Template* ultimate = FindUltimate(_beast->stats.skill3)) {
        ObjectPool::GetPooledObject(*ultimate).Get<SkillBase>()->Passive(*_beast);
    }
}

engine::Routine Skill03ItemView::CountDownIE() {
    // A countdown of 3 shows 3, 2 and 1 for a second each, then 0. One of 0 skips the loop and
    // goes straight to ready.
    for (int left = _countDown; left > 0; --left) {
        ShowSecondsLeft(left);
        co_await engine::Seconds(1);
    }
    ShowSecondsLeft(0);
}

void Skill03ItemView::ShowSecondsLeft(int left) const {
    // Has to look at the flag before the next line sets it, so that the bump comes once, as the
    // button turns ready.
    if (left == 0 && !_view.button->IsInteractable()) Bump(_view.button->GetNode());
    _view.button->SetInteractable(left == 0);
    _view.readyGlow->SetActive(left == 0);
    _view.timeTxt->SetText(left > 0 ? std::to_string(left) : "");
    // With 5 of 20 seconds left the fill is a quarter. The division is made only while seconds are
    // left, so the countdown it divides by is above 0.
    _view.processCircleImg->SetFillAmount(left > 0 ? static_cast<float>(left) / static_cast<float>(_countDown)
                                                   : 0);
}

}  // namespace battle
