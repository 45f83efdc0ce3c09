#pragma once

#include <string>
#include <vector>

#include "battle/data/records.h"
#include "engine/ui/pointer.h"

namespace engine {
class Image;
}

namespace battle {

/// Hears of the presses on the buff cells below its node. Positions are in world units.
class ITeamBuffTouch {
public:
    virtual void OnTouch(engine::Vec2 position, const std::string& title, const std::string& des) = 0;
    virtual void ExitTouch(engine::Vec2 position) = 0;

protected:
    ~ITeamBuffTouch() = default;
};

/// "Buff Hp" and "Buff Water 10% Hp"; both are empty for no buff.
struct BuffTexts {
    std::string title;
    std::string des;
};
BuffTexts DescribeBuff(const TeamBuffModel& buff);

/// One cell of the team's buffs, which explains itself while it is pressed.
class TeamBuffItemView : public engine::PointerHandler {
public:
    explicit TeamBuffItemView(engine::Image& effectType);

    /// The name of the element or, with none, of the class.
    static std::string_view GetElementString(Element element, BeastClass beastClass);

    void SetUp(const std::string& icon, const TeamBuffModel& buff);

    bool IsInteractable() const override { return !_texts.title.empty(); }
    void OnPointerDown(const engine::Pointer&) override;
    void OnPointerUp(const engine::Pointer&) override;

private:
    engine::Ref<engine::Image> _effectType;
    BuffTexts _texts;
};

/// The ten cells that show the first ten buffs of the current team.
class TeamBuffRow : public engine::Behaviour {
public:
    explicit TeamBuffRow(std::vector<engine::Ref<TeamBuffItemView>> cells) : _cells(std::move(cells)) {}

    void Refresh() const;

private:
    std::vector<engine::Ref<TeamBuffItemView>> _cells;
};

TeamBuffRow& BuildTeamBuffRow(engine::Node& parent, engine::Vec2 at);

}  // namespace battle
