/*
 * Shows the current team's summed buffs as a row of icons and puts each into words. Refresh hands
 * each cell an icon and a buff, and the cell keeps the texts made by DescribeBuff until the next
 * refresh. A press sends them up the node tree to the nearest ITeamBuffTouch, so the row must be
 * built below a node that has one.
 */
#include "battle_menus/team/team_buff_row.h"

#include "battle/data/sprite_tables.h"
#include "battle/rules/team_buff_helper.h"
#include "battle_menus/team/team_rules.h"
#include "core/defs/enum_names.h"
#include "core/theme/theme.h"
#include "platform/format.h"

namespace battle {
namespace {

using namespace Pawlind::theme;
using Pawlind::EnumName;

// Sets only how many cells are built; Refresh goes by the cells it was given.
constexpr int kCellCount = 10;

}  // namespace

BuffTexts DescribeBuff(const TeamBuffModel& buff) {
    if (buff.teamBuff == TeamBuff::None) return {};
    const int number = static_cast<int>(buff.teamBuff);
    // Relies on the numbering of TeamBuff: odd values help the own team, and the even value after
    // each is the same effect on the enemy. Thus 3 and 4 both take the name of 3, as "Buff" and
    // "DeBuff". A new value must keep this pairing.
    const bool own = number % 2 == 1;
    // What acts on the enemy is named after its twin, which comes just before it.
    const auto name = EnumName(static_cast<TeamBuff>(own ? number : number - 1));
    const auto aim = TeamBuffItemView::GetElementString(buff.buffForElement, buff.buffForClass);
    return {fmt::format("{} {}", own ? "Buff" : "DeBuff", name),
            fmt::format("{} {} {}% {}", own ? "Buff" : "Debuff", aim, platform::FloatText(buff.value), name)};
}

TeamBuffItemView::TeamBuffItemView(engine::Image& effectType) : _effectType(effectType) {}

std::string_view TeamBuffItemView::GetElementString(Element element, BeastClass beastClass) {
    return element == Element::None ? EnumName(beastClass) : EnumName(element);
}

// Empty texts make the cell ignore presses. The icon shows only for a buff aimed at an element or
// a class.
void TeamBuffItemView::SetUp(const std::string& icon, const TeamBuffModel& buff) {
    _texts = DescribeBuff(buff);
    const bool aimed = buff.buffForElement != Element::None || buff.buffForClass != BeastClass::None;
    _effectType->SetPicture(icon).GetNode().SetActive(aimed);
}

void TeamBuffItemView::OnPointerDown(const engine::Pointer&) {
    if (!IsInteractable()) return;
    GetNode().GetInParents<ITeamBuffTouch>()->OnTouch(GetNode().Position(), _texts.title, _texts.des);
}

// Does not check for a buff as OnPointerDown does, so a listener should accept an ExitTouch that
// had no OnTouch before it.
void TeamBuffItemView::OnPointerUp(const engine::Pointer&) {
    GetNode().GetInParents<ITeamBuffTouch>()->ExitTouch(GetNode().Position());
}

// Sets every cell on each call. With 3 sums, cells 0 to 2 show them and 3 to 9 are given default
// values, so nothing of an earlier team remains; sums beyond the last cell are not shown.
void TeamBuffRow::Refresh() const {
    const std::vector<TeamRules::BuffSum> sums = TeamRules::SumBuffs();
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        const TeamRules::BuffSum sum = i < sums.size() ? sums[i] : TeamRules::BuffSum{};
        TeamBuffModel buff = i < sums.size() ? TeamBuffHelper::RevertFromKey(sum.key) : TeamBuffModel{};
        // The key tells only the kind and target of the buff; the strength is the team's total.
        buff.value = sum.value;
        _cells[i]->SetUp(TeamBuffSprites::Instance().GetIcon(sum.key), buff);
    }
}

TeamBuffRow& BuildTeamBuffRow(Node& parent, Vec2 at) {
    Node& row = AddRow(parent, "buffs", at, 8);
    std::vector<engine::Ref<TeamBuffItemView>> cells;
    for (int i = 0; i < kCellCount; ++i) {
        Node& cell = AddPlate(row, fmt::format("buff{}", i), {}, {92, 92}, kWhite.WithAlpha(0.14f)).GetNode();
        cells.emplace_back(cell.Add<TeamBuffItemView>(AddIcon(cell, "icon", {}, "", 84)));
    }
    return row.Add<TeamBuffRow>(std::move(cells));
}

}  // namespace battle
