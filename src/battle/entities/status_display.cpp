#include "battle/entities/status_display.h"

#include "battle/common/object_pool.h"
#include "battle/data/game_data.h"
#include "battle/entities/beast_base.h"
#include "battle/entities/effects.h"
#include "battle/skills/skill_factory.h"
#include "core/theme/theme.h"
#include "engine/render/particle_system.h"

namespace battle {
namespace {

void BuildStatusIcon(engine::Node& root) {
    constexpr float kSize = 44;
    root.SetSize({kSize, kSize});
    Pawlind::theme::AddIcon(root, "image", {}, "", kSize);
}

}  // namespace

engine::Vec2 StatusDisplay::AnchorOf(Status status) const {
    return _beast.EffectPosition(status == Status::Stun ? EffectPos::HpTip : EffectPos::TargetTip);
}

void StatusDisplay::Show(Status status) {
    if (_shown.contains(status)) return;
    Marks& marks = _shown[status];
    const StatusSprites& table = GameData::Instance().statusSprites;
    if (const std::string sprite = table.GetStatusSprite(status); !sprite.empty()) {
        marks.icon = ObjectPool::GetPooledObject({"status_icon", BuildStatusIcon}, *_statusContainer);
        marks.icon->GetInChildren<engine::Image>()->SetPicture(sprite);
    }
    // The effect of FreezeExplode is its blast; until then it looks like any freeze.
    const Status look = status == Status::FreezeExplode ? Status::Freeze : status;
    if (const engine::Template* effectPref = FindEffect(table.GetStatusPref(look))) {
        marks.effect = _beast.GenGraphicEffect(*effectPref, AnchorOf(status), true);
    }
}

void StatusDisplay::Hide(Status status) {
    const auto entry = _shown.extract(status);
    if (!entry) return;
    if (entry.mapped().icon) ObjectPool::ReleaseObject(*entry.mapped().icon);
    ReleasePooledEffect(entry.mapped().effect.Get());
}

void StatusDisplay::ShowShield(const engine::Template& shieldPref) {
    _shield = PlayPooledEffect(shieldPref, _beast.centerPoint->Position());
}

void StatusDisplay::HideShield() {
    ReleasePooledEffect(std::exchange(_shield, {}).Get());
}

void StatusDisplay::HideAll() {
    while (!_shown.empty()) Hide(_shown.begin()->first);
    HideShield();
}

void StatusDisplay::OnLateFrame() {
    for (const auto& [status, marks] : _shown) {
        if (marks.effect) marks.effect->GetNode().SetPosition(AnchorOf(status));
    }
    if (_shield) _shield->GetNode().SetPosition(_beast.centerPoint->Position());
}

// The pool has taken the marks back too, and may have lent them out by the time this beast is used again.
void StatusDisplay::OnHide() {
    _shown.clear();
    _shield = nullptr;
}

}  // namespace battle
