#include "battle_menus/team/team_buff_row.h"

#include "battle/common/action_helper.h"
#include "battle/data/sprite_tables.h"
#include "battle/rules/team_buff_helper.h"
#include "battle_menus/beasts/beast_tooltips.h"
#include "battle_menus/team/team_rules.h"
#include "core/defs/enum_names.h"
#include "core/theme/theme.h"
#include "platform/format.h"

namespace battle {
namespace {

using namespace Pawlind::theme;
using Pawlind::EnumName;

constexpr int kCellCount = 10;
// In world units.
constexpr float kTooltipLift = 0.4f;

}  // namespace

BuffTexts DescribeBuff(const TeamBuffModel& buff) {
    if (buff.teamBuff == TeamBuff::None) return {};
    const int number = static_cast<int>(buff.teamBuff);
    const bool own = number % 2 == 1;
    // What acts on the enemy is named after its twin, which comes just before it.
    const auto name = EnumName(static_cast<TeamBuff>(own ? number : number - 1));
    const auto aim =
        buff.buffForElement == Element::None ? EnumName(buff.buffForClass) : EnumName(buff.buffForElement);
    return {fmt::format("{} {}", own ? "Buff" : "DeBuff", name),
            fmt::format("{} {} {}% {}", own ? "Buff" : "Debuff", aim, platform::FloatText(buff.value), name)};
}

TeamBuffItemView::TeamBuffItemView(engine::Image& effectType, InfoBubble& tooltip)
    : _effectType(effectType), _tooltip(tooltip) {}

void TeamBuffItemView::SetUp(const std::string& icon, const TeamBuffModel& buff) {
    _texts = DescribeBuff(buff);
    const bool aimed = buff.buffForElement != Element::None || buff.buffForClass != BeastClass::None;
    _effectType->SetPicture(icon).GetNode().SetActive(aimed);
}

void TeamBuffItemView::OnPointerDown(const engine::Pointer&) {
    if (!IsInteractable()) return;
    const Vec2 corner = (GetNode().Position() + Vec2{0, kTooltipLift}) * engine::kCanvasUnitsPerWorldUnit;
    _tooltip->Show(corner, {corner.x > 0 ? 1.f : 0.f, 0}, _texts.title, _texts.des);
}

void TeamBuffItemView::OnPointerUp(const engine::Pointer&) {
    _tooltip->Hide();
}

void TeamBuffRow::OnCreate() {
    ActionHelper::Instance().BeastEvolve.Connect(*this, [this](const BeastRecord& record) {
        if (record->curStar >= TeamBuffHelper::kUnlockStar) CalTeamBuffs();
    });
}

void TeamBuffRow::CalTeamBuffs() const {
    const std::vector<TeamRules::BuffSum> sums = TeamRules::SumBuffs();
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        const TeamRules::BuffSum sum = i < sums.size() ? sums[i] : TeamRules::BuffSum{};
        TeamBuffModel buff = i < sums.size() ? TeamBuffHelper::RevertFromKey(sum.key) : TeamBuffModel{};
        buff.value = sum.value;
        _cells[i]->SetUp(TeamBuffSprites::Instance().GetIcon(sum.key), buff);
    }
}

TeamBuffRow& BuildTeamBuffRow(Node& parent, Vec2 at, InfoBubble& tooltip) {
    Node& row = AddRow(parent, "buffs", at, 8);
    std::vector<engine::Ref<TeamBuffItemView>> cells;
    for (int i = 0; i < kCellCount; ++i) {
        Node& cell = AddPlate(row, fmt::format("buff{}", i), {}, {92, 92}, kWhite.WithAlpha(0.14f)).GetNode();
        cells.emplace_back(cell.Add<TeamBuffItemView>(AddIcon(cell, "icon", {}, "", 84), tooltip));
    }
    return row.Add<TeamBuffRow>(std::move(cells));
}

}  // namespace battle
