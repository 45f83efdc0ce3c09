#pragma once

#include <map>

#include "battle/data/enums.h"
#include "engine/scene/template.h"

namespace engine {
class ParticleSystem;
}

namespace battle {

class BeastBase;

/// The icons above a beast and the effects on it, one of each for every status in force.
class StatusDisplay : public engine::Behaviour {
public:
    StatusDisplay(BeastBase& beast, engine::Node& statusContainer)
        : _beast(beast), _statusContainer(statusContainer) {}

    void Show(Status status);
    void Hide(Status status);
    void ShowShield(const engine::Template& shieldPref);
    void HideShield();
    void HideAll();

    void OnLateFrame() override;
    void OnHide() override;

private:
    void AddStatusUI(Status status);
    void RemoveStatusUI(Status status);
    void AddStatusParticleEffect(Status status);
    void RemoveStatusParticleEffect(Status status);
    engine::Vec2 AnchorOf(Status status) const;

    BeastBase& _beast;  // On the same node.
    engine::Ref<engine::Node> _statusContainer;
    std::map<Status, engine::Ref<engine::Node>> _icons;
    std::map<Status, engine::Ref<engine::ParticleSystem>> _statusGraphicEffects;
    engine::Ref<engine::ParticleSystem> _shield;
};

}  // namespace battle
