#pragma once

#include "battle/data/beast_template.h"
#include "battle/data/sprite_tables.h"
#include "battle_menus/beasts/beast_tooltips.h"
#include "engine/ui/pointer.h"

// The things on the detail panel that explain themselves while they are pressed.
namespace battle {

/// Hears of the presses on the attribute icons below its node. The position is on the canvas.
class IMonsterAtributeUpDown {
public:
    virtual void PointerDown(engine::Vec2 position, const std::string& title, const std::string& des) = 0;
    virtual void PointerUp() = 0;

protected:
    ~IMonsterAtributeUpDown() = default;
};

/// The icon of an element, a class, a gender, a way of moving or an ability.
class MonsterAtributeView : public engine::PointerHandler {
public:
    explicit MonsterAtributeView(engine::Image& image);

    /// With no row it hides.
    void SetUp(const DesSprite* row);
    const std::string& Sprite() const { return _row.sprite; }

    void OnPointerDown(const engine::Pointer& pointer) override;
    void OnPointerUp(const engine::Pointer&) override;

private:
    engine::Ref<engine::Image> _image;
    DesSprite _row;
};

/// What is said of a skill that unlocks at `starAmount` stars, for a beast that has `stars`.
SkillTip DescribeSkill(const SkillDes& skill, int starAmount, int stars);

/// The card of the skill that a certain star unlocks.
class SkillHomeInfoItemView : public engine::PointerHandler {
public:
    struct View {
        engine::Ref<engine::Text> skillNameTxt;
        engine::Ref<engine::Image> skillBgImg;
        engine::Ref<engine::Image> skillTipImg;
    };

    SkillHomeInfoItemView(View view, int starAmount) : _view(std::move(view)), _starAmount(starAmount) {}

    void SetUp(SkillDes skill, int stars);
    const std::string& BuildDesSkill() const { return _tip.des; }

    void OnPointerDown(const engine::Pointer& pointer) override;
    void OnPointerUp(const engine::Pointer&) override;

private:
    View _view;
    int _starAmount;
    SkillTip _tip;
};

}  // namespace battle
