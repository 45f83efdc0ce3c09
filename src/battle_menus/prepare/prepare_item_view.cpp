/*
 * Draws a line-up as a grid of slots, each either a beast or a mark that tells why there is none.
 * AddLineUp builds the slots blank, and ShowEnemies or ShowMembers fills them through Fill, which
 * differs between the two only in what it puts into the slots left over. Filling again overwrites
 * the earlier content, so one grid serves team after team.
 */
#include "battle_menus/prepare/prepare_item_view.h"

#include "battle_menus/common/menu_art.h"
#include "core/theme/theme.h"
#include "platform/format.h"

namespace battle {

using namespace Pawlind::theme;

namespace {

constexpr int kSlots = 10;
constexpr Vec2 kSlotSize{172, 196};

void AddSlot(Node& grid, int index) {
    PrepareItemView::View view{.bg =
                                   AddPicture(grid, fmt::format("slot{}", index), {}, "ui/well", kSlotSize)};
    Node& slot = view.bg->GetNode();
    view.mark = AddIcon(slot, "mark", {}, "", 84);
    view.beast = slot.AddChild("beast");
    view.icon = AddIcon(*view.beast, "icon", {0, 12}, "", 152);
    view.lvlTxt =
        AddLabel(*view.beast, "level", {0, -64}, "", {.style = Tag, .size = {156, 0}, .fontSize = 34});
    Node& star = AddIcon(*view.beast, "star", {58, 70}, "icons/star", 72).GetNode();
    view.starTxt = AddLabel(star, "stars", {0, -2}, "", {.style = Tag});
    slot.Add<PrepareItemView>(view);
}

// Goes by the slots and not by the team, so beasts beyond the last slot are not shown. Every child
// of `lineUp` must carry a PrepareItemView, as its result is dereferenced unchecked.
template <class LeftOver>
void Fill(const Node& lineUp, const BeastTeam& team, LeftOver leftOver) {
    for (int i = 0; i < lineUp.ChildCount(); ++i) {
        const PrepareItemView& slot = *lineUp.Child(i).Get<PrepareItemView>();
        if (i < std::ssize(team)) {
            slot.SetUp(*team[static_cast<std::size_t>(i)]);
        } else {
            slot.SetUp(leftOver(i));
        }
    }
}

}  // namespace

void PrepareItemView::SetUp(const BeastTeamInfo& beast) const {
    // None stands for a slot that is taken. This call brings back the card and the beast's node,
    // which an earlier filling may have hidden.
    SetUp(PrepareSlotType::None);
    ShowBeastIcon(*_view.icon, beast.beastId);
    _view.lvlTxt->SetText(fmt::format("Lv.{}", beast.curLevel));
    _view.starTxt->SetText(std::to_string(beast.curStar));
}

void PrepareItemView::SetUp(PrepareSlotType type) const {
    const bool taken = type == PrepareSlotType::None;
    const bool locked = type == PrepareSlotType::Lock;
    _view.beast->SetActive(taken);
    _view.bg->SetPicture(taken ? Art("card", Cream) : "ui/plate");
    _view.bg->SetColor(taken ? kWhite : kNight.WithAlpha(locked ? 0.4f : 0.18f));
    _view.mark->SetPicture(locked ? "ui/lock" : "fx/paw");
    // The mark is solid for a lock, 0.6 for a free slot of the player and faint, at 0.25, for an
    // empty one of the enemy.
    _view.mark->GetNode().SetActive(!taken).SetAlpha(locked                                   ? 1
                                                     : type == PrepareSlotType::DontHaveBeast ? 0.6f
                                                                                              : 0.25f);
}

Node& AddLineUp(Node& parent, Vec2 at) {
    // Ten slots at five to a row make two rows.
    Node& grid = AddGrid(parent, "slots", at, kSlots / 2, {12, 12});
    for (int i = 0; i < kSlots; ++i) AddSlot(grid, i);
    return grid;
}

void ShowEnemies(const Node& lineUp, const BeastTeam& enemies) {
    Fill(lineUp, enemies, [](int) { return PrepareSlotType::Empty; });
}

// With 4 members and 6 open slots, slots 0 to 3 show beasts, 4 and 5 are free and 6 to 9 are
// locked. A member is shown even in a slot past `openSlots`, because Fill looks at the team first.
void ShowMembers(const Node& lineUp, const BeastTeam& members, int openSlots) {
    Fill(lineUp, members, [openSlots](int i) {
        return i < openSlots ? PrepareSlotType::DontHaveBeast : PrepareSlotType::Lock;
    });
}

}  // namespace battle
