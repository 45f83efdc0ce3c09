#pragma once

#include "engine/scene/node.h"

namespace battle {

/// Covers the battle scene for its first two seconds, then starts the battle.
class PanelLoading : public engine::Behaviour {
public:
    explicit PanelLoading(engine::Node& image) : _image(image) {}

    void StartLoading();
    /// Hides the overlay without starting anything.
    void StopLoading() const { GetNode().SetActive(false); }

private:
    engine::Routine StartLoadingIE();

    engine::Ref<engine::Node> _image;
};

PanelLoading& BuildPanelLoading(engine::Node& parent);

}  // namespace battle
