#pragma once

#include <string>

#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/scene/node.h"
#include "tile/levels/level_data.h"

namespace Mosaro {

// The most goals that a level can show.
inline constexpr int kGoalPlaces = 3;

/// A loot type's face with a text beside it, and a tick for a goal that is done.
struct LootItem {
    engine::Ref<engine::Node> root;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Node> tick;
    engine::Ref<engine::Text> txtCount;

    void UpdateIcon(int type) const;
    void UpdateText(const std::string& value) const { txtCount->SetText(value); }
    void SetDone(bool done) const { tick->SetActive(done); }
    bool GetDone() const { return tick->IsActive(); }
};

// A goal's face and tick, with no text.
LootItem AddLootIcon(engine::Node& parent, std::string name, engine::Vec2 at, float size);
// The same on the left end of a pill that holds the text.
LootItem AddLootPill(engine::Node& parent, std::string name);
// Shows one widget for each goal, and hides the rest.
void LoadLootImage(const std::vector<LootItem>& widgets, const std::vector<Goal>& goals);

}  // namespace Mosaro
