/*
 * Shows the statuses of a beast as icons and particle effects borrowed from pools, with one map
 * for each kind, keyed by status. Show and Hide pass a status through both maps, which are filled
 * independently, so a status may have an icon without an effect or the reverse. The shield is a
 * lone effect outside the maps. Late in each frame the effects are moved to the beast's current
 * anchor points, and when the node is hidden the references are dropped without a release.
 */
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
    AddStatusUI(status);
    AddStatusParticleEffect(status);
}

void StatusDisplay::Hide(Status status) {
    RemoveStatusUI(status);
    RemoveStatusParticleEffect(status);
}

void StatusDisplay::AddStatusUI(Status status) {
    const std::string sprite = GameData::Instance().statusSprites.GetStatusSprite(status);
    // A second Show of the same status keeps the icon it has; overwriting the entry would lose the
    // reference by which to release the first.
    if (sprite.empty() || _icons.contains(status)) return;
    engine::Node& icon = ObjectPool::GetPooledObject({"status_icon", BuildStatusIcon}, *_statusContainer);
    icon.GetInChildren<engine::Image>()->SetPicture(sprite);
    _icons[status] = icon;
}

void StatusDisplay::RemoveStatusUI(Status status) {
    // Taken out of the map before the release, so hiding a status twice, or one never shown, finds
    // nothing to give back.
    const auto entry = _icons.extract(status);
    if (entry && entry.mapped()) ObjectPool::ReleaseObject(*entry.mapped());
}

void StatusDisplay::AddStatusParticleEffect(Status status) {
    if (_statusGraphicEffects.contains(status)) return;
    // The effect of FreezeExplode is its blast; until then it looks like any freeze.
    const Status look = status == Status::FreezeExplode ? Status::Freeze : status;
    // Looked up by `look` but stored under `status`, so that Hide with FreezeExplode finds it
    // again.
    const engine::Template* effectPref = FindEffect(GameData::Instance().statusSprites.GetStatusPref(look));
    if (effectPref)
        _statusGraphicEffects[status] = _beast.GenGraphicEffect(*effectPref, AnchorOf(status), true);
}

void StatusDisplay::RemoveStatusParticleEffect(Status status) {
    if (const auto entry = _statusGraphicEffects.extract(status)) ReleasePooledEffect(entry.mapped().Get());
}

void StatusDisplay::ShowShield(const engine::Template& shieldPref) {
    _shield = PlayPooledEffect(shieldPref, _beast.centerPoint->Position());
}

void StatusDisplay::HideShield() {
    ReleasePooledEffect(std::exchange(_shield, {}).Get());
}

void StatusDisplay::HideAll() {
    while (!_icons.empty()) RemoveStatusUI(_icons.begin()->first);
    while (!_statusGraphicEffects.empty()) RemoveStatusParticleEffect(_statusGraphicEffects.begin()->first);
    HideShield();
}

void StatusDisplay::OnLateFrame() {
    for (const auto& [status, effect] : _statusGraphicEffects) {
        if (effect) effect->GetNode().SetPosition(AnchorOf(status));
    }
    if (_shield) _shield->GetNode().SetPosition(_beast.centerPoint->Position());
}

// The pool has taken the icons and effects back too, and may have lent them out by the time this beast is
// used again.
void StatusDisplay::OnHide() {
    _icons.clear();
    _statusGraphicEffects.clear();
    _shield = nullptr;
}

}  // namespace battle
