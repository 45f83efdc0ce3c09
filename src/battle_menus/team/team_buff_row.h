#pragma once

#include <string>
#include <vector>

#include "battle/data/records.h"
#include "engine/ui/pointer.h"

namespace engine {
class Image;
}

namespace battle {

class InfoBubble;

/// "Buff Hp" and "Buff Water 10% Hp"; both are empty for no buff.
struct BuffTexts {
    std::string title;
    std::string des;
};
BuffTexts DescribeBuff(const TeamBuffModel& buff);

/// One cell of the team's buffs, which explains itself while it is pressed.
class TeamBuffItemView : public engine::PointerHandler {
public:
    TeamBuffItemView(engine::Image& effectType, InfoBubble& tooltip);

    void SetUp(const std::string& icon, const TeamBuffModel& buff);

    bool IsInteractable() const override { return !_texts.title.empty(); }
    void OnPointerDown(const engine::Pointer&) override;
    void OnPointerUp(const engine::Pointer&) override;

private:
    engine::Ref<engine::Image> _effectType;
    engine::Ref<InfoBubble> _tooltip;
    BuffTexts _texts;
};

/// The ten cells that show the first ten buffs of the current team.
class TeamBuffRow : public engine::Behaviour {
public:
    explicit TeamBuffRow(std::vector<engine::Ref<TeamBuffItemView>> cells) : _cells(std::move(cells)) {}

    void CalTeamBuffs() const;

    void OnCreate() override;

private:
    std::vector<engine::Ref<TeamBuffItemView>> _cells;
};

TeamBuffRow& BuildTeamBuffRow(engine::Node& parent, engine::Vec2 at, InfoBubble& tooltip);

}  // namespace battle
