/*
 * Fills the trait icons and skill cards of the detail panel and passes their presses upwards.
 * SetUp stores the text along with the picture, so a later press only has to send what is stored
 * to a handler found among the node's parents. DescribeSkill turns a skill and two star counts
 * into the tip that the tooltip shows.
 */
#include "battle_menus/beasts/beast_traits.h"

#include "battle/data/constant.h"
#include "battle_menus/beasts/beast_info_home_panel.h"
#include "battle_menus/common/menu_art.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/scene/node.h"
#include "platform/format.h"

namespace battle {
namespace {

namespace theme = Pawlind::theme;

constexpr int kActiveSkillStar = 3;
constexpr char kDefaultSkillIcon[] = "icons/sword";

// What the skill will deal after the next evolve.
std::string BuildNoteSkillOn(const SkillDes& skill, int starsWithSkill) {
    if (skill.percentDmgByStar <= 0 || starsWithSkill > Constant::kMaxStar) return {};
    const float percent = skill.percentDmgByStar * static_cast<float>(starsWithSkill);
    return platform::Format(MenuText("NoteSkillOn"), platform::FloatText(percent) + "% ") + MenuText("Atk");
}

}  // namespace

MonsterAtributeView::MonsterAtributeView(engine::Image& image) : _image(image) {}

// The row is copied, so the pointer need not outlive the call. Null also clears the old row, which
// leaves Sprite() empty.
void MonsterAtributeView::SetUp(const DesSprite* row) {
    GetNode().SetActive(row != nullptr);
    _row = row ? *row : DesSprite{};
    _image->SetPicture(_row.sprite);
}

void MonsterAtributeView::OnPointerDown(const engine::Pointer& pointer) {
    // Some parent node must carry the listener, as the result is used without a check.
    GetNode().GetInParents<IMonsterAtributeUpDown>()->PointerDown(pointer.position, _row.title, _row.info);
}

void MonsterAtributeView::OnPointerUp(const engine::Pointer&) {
    GetNode().GetInParents<IMonsterAtributeUpDown>()->PointerUp();
}

SkillTip DescribeSkill(const SkillDes& skill, int starAmount, int stars) {
    SkillTip tip{
        .title = skill.skillName, .isPassive = starAmount != kActiveSkillStar, .des = skill.skillDes};
    if (!tip.isPassive) tip.sprite = skill.skillSp;
    if (stars < starAmount) {
        tip.noteLock = platform::Format(MenuText("NoteSkillOff"), starAmount);
    } else {
        // Counts the steps above the unlocking star, plus one for the next evolve: a skill of star
        // 2 on a beast with 3 stars gives 3 - 2 + 1 = 2 times the percentage per star.
        tip.noteUnLock = BuildNoteSkillOn(skill, stars - starAmount + 1);
    }
    return tip;
}

void SkillHomeInfoItemView::SetUp(SkillDes skill, int stars) {
    // `skill` is taken by value so that the default icon can be filled in. It must happen before
    // DescribeSkill, so that an active skill's tip gets the same icon.
    if (skill.skillSp.empty()) skill.skillSp = kDefaultSkillIcon;
    const bool unlocked = stars >= _starAmount;
    _view.skillNameTxt->SetText(skill.skillName);
    _view.skillBgImg->SetPicture(theme::Art("card", unlocked ? theme::Honey : theme::Grey));
    // A locked card shows the lock, but its tip still keeps the picture of an active skill.
    _view.skillTipImg->SetPicture(unlocked ? skill.skillSp : "icons/lock");
    _tip = DescribeSkill(skill, _starAmount, stars);
}

void SkillHomeInfoItemView::OnPointerDown(const engine::Pointer& pointer) {
    GetNode().GetInParents<BeastInfoHomePanel>()->TouchDownSkill(pointer.position, _tip);
}

void SkillHomeInfoItemView::OnPointerUp(const engine::Pointer&) {
    GetNode().GetInParents<BeastInfoHomePanel>()->TouchUpSkill();
}

}  // namespace battle
