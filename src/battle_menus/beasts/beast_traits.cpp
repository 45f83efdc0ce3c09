#include "battle_menus/beasts/beast_traits.h"

#include "battle/data/constant.h"
#include "battle_menus/common/menu_art.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/scene/node.h"
#include "platform/format.h"

namespace battle {
namespace {

namespace theme = Pawlind::theme;

constexpr float kBesideFinger = 50;
constexpr int kActiveSkillStar = 3;
constexpr char kDefaultSkillIcon[] = "icons/sword";

// What the skill will deal after the next evolve.
std::string BuildNoteSkillOn(const SkillDes& skill, int starsWithSkill) {
    if (skill.percentDmgByStar <= 0 || starsWithSkill > Constant::kMaxStar) return {};
    const float percent = skill.percentDmgByStar * static_cast<float>(starsWithSkill);
    return platform::Format(MenuText("NoteSkillOn"), platform::FloatText(percent) + "% ") + MenuText("Atk");
}

}  // namespace

MonsterAtributeView::MonsterAtributeView(engine::Image& image, InfoBubble& tooltip)
    : _image(image), _tooltip(tooltip) {}

void MonsterAtributeView::SetUp(const DesSprite* row) {
    GetNode().SetActive(row != nullptr);
    _row = row ? *row : DesSprite{};
    _image->SetPicture(_row.sprite);
}

void MonsterAtributeView::OnPointerDown(const engine::Pointer& pointer) {
    const engine::Vec2 finger = pointer.position;
    const bool left = finger.x < 0;
    _tooltip->Show({finger.x + (left ? kBesideFinger : -kBesideFinger), finger.y},
                   {left ? 0.f : 1.f, finger.y < 0 ? 0.f : 1.f}, _row.title, _row.info);
}

SkillTip DescribeSkill(const SkillDes& skill, int starAmount, int stars) {
    SkillTip tip{
        .title = skill.skillName, .isPassive = starAmount != kActiveSkillStar, .des = skill.skillDes};
    if (!tip.isPassive) tip.sprite = skill.skillSp;
    if (stars < starAmount) {
        tip.noteLock = platform::Format(MenuText("NoteSkillOff"), starAmount);
    } else {
        tip.noteUnLock = BuildNoteSkillOn(skill, stars - starAmount + 1);
    }
    return tip;
}

void SkillHomeInfoItemView::SetUp(SkillDes skill, int stars) {
    if (skill.skillSp.empty()) skill.skillSp = kDefaultSkillIcon;
    const bool unlocked = stars >= _starAmount;
    _view.skillNameTxt->SetText(skill.skillName);
    _view.skillBgImg->SetPicture(theme::Art("card", unlocked ? theme::Honey : theme::Grey));
    _view.skillTipImg->SetPicture(unlocked ? skill.skillSp : "icons/lock");
    _tip = DescribeSkill(skill, _starAmount, stars);
}

}  // namespace battle
