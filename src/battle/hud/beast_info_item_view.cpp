/*
 * Draws rankings of beasts as pooled rows, each with a portrait, name, amount and bar. AddRanking
 * builds two grids at the same place, faint slots first and the list over them; Sort then ranks a
 * tally, borrows or returns rows until their number fits, and has SetUp fill each one. The order
 * comes from Ranked, and the first row sets the scale for the bars.
 */
#include "battle/hud/beast_info_item_view.h"

#include "battle/common/big_integer_helper.h"
#include "battle/common/helper.h"
#include "battle/common/object_pool.h"
#include "core/theme/theme.h"
#include "engine/ui/layout_group.h"

namespace battle {
namespace {

using namespace Pawlind::theme;

constexpr float kSmallestText = 28;
// Room for the longest amount, "999.99mm".
constexpr float kValueWidthInEms = 5.2f;

void BuildRow(Node& row, Vec2 size) {
    row.SetSize(size).Add<engine::Image>("ui/row");
    // For a row of 508 by 74 the portrait is 70 wide and centred at -209, and the text starts at
    // -166 and has a width of 402. The font would be 26.64 and is raised to 28, so the amount
    // takes 145.6 and leaves the bar 256.4.
    const float portrait = size.y - 4;
    const float portraitX = (portrait - size.x) / 2 + 10;
    const float left = portraitX + portrait / 2 + 8;
    const float width = size.x / 2 - 18 - left;
    const float fontSize = std::max(size.y * 0.36f, kSmallestText);
    const float barWidth = width - fontSize * kValueWidthInEms;
    const float upper = size.y * 0.23f;
    const float lower = size.y * -0.15f;

    engine::Image& image = AddIcon(row, "portrait", {portraitX, 0}, "", portrait);
    Node& skull = AddIcon(image.GetNode(), "fallen", Vec2{0.26f, -0.22f} * portrait, "battle_icons/skull",
                          portrait * 0.6f)
                      .GetNode();
    engine::Text& name = AddLabel(row, "name", {left, upper}, "", {.align = Left, .fontSize = fontSize});
    engine::Text& value = AddLabel(row, "value", {left + width, lower}, "",
                                   {.align = Right, .fontSize = fontSize, .color = kHoneyInk});
    ProgressBar& bar =
        AddProgressBar(row, "bar", {left + barWidth / 2, lower}, {.size = {barWidth, size.y * 0.3f}});
    row.Add<BeastInfoItemView>(BeastInfoItemView::View{image, skull, name, value, bar});
}

// A grid of rows that hangs from `top` and fills from the left.
Node& AddRowGrid(Node& parent, std::string name, Vec2 top, const RankingOptions& options) {
    const Vec2 spacing{options.spacing * 2, options.spacing};
    // The gap between columns is twice that between rows, and the last column has none after it:
    // two columns of 508 with a spacing of 6 make 2 * (508 + 12) - 12 = 1028.
    const float width = static_cast<float>(options.columns) * (options.rowSize.x + spacing.x) - spacing.x;
    Node& grid = parent.AddChild(std::move(name), top, {width, 0}).SetPivot({0.5f, 1});
    grid.Add<engine::LayoutGroup>(
        engine::Layout{.columns = options.columns, .spacing = spacing, .align = {0, 1}, .fitHeight = true});
    return grid;
}

}  // namespace

void BeastInfoItemView::SetUp(const BeastInfoItem& row, const BigInt& maxDmg, bool showDamage) const {
    const BigInt& amount = showDamage ? row.damage : row.damaged;
    _view.image->SetPicture(row.icon).SetGrey(row.isDie);
    _view.iconDie->SetActive(row.isDie);
    _view.beastName->SetText(row.beastName);
    _view.value->SetText(Helper::FormatNumber(amount)).SetColor(showDamage ? kHoneyInk : kBerryInk);
    _view.slider->SetTone(showDamage ? Honey : Berry);
    _view.slider->SetValue(BigIntegerHelper::Share(amount, maxDmg));
}

// The size is part of the template's name, as in "row508x74", so that rows of different sizes do
// not share one name.
BeastScrollView::BeastScrollView(Team team, Vec2 rowSize)
    : _team(team),
      _pref{fmt::format("row{}x{}", rowSize.x, rowSize.y), [rowSize](Node& row) { BuildRow(row, rowSize); }} {
}

// The live list is sorted at every hit, so the rows that are there are filled again rather than swapped.
void BeastScrollView::Sort(const Tally& tally, bool showDamage, std::size_t limit) const {
    const Tally rows = Ranked(tally, _team, showDamage);
    // The minimum is taken before the cast, since the default limit of SIZE_MAX does not fit an
    // int.
    const int count = static_cast<int>(std::min(rows.size(), limit));
    Node& list = GetNode();
    while (list.ChildCount() > count) ObjectPool::ReleaseObject(list.Child(count));
    while (list.ChildCount() < count) ObjectPool::GetPooledObject(_pref, list);
    for (int i = 0; i < count; ++i) {
        // Read inside the loop, so that an empty ranking never touches rows[0].
        const BigInt& most = showDamage ? rows[0].damage : rows[0].damaged;
        list.Child(i).Get<BeastInfoItemView>()->SetUp(rows[i], most, showDamage);
    }
}

void BeastScrollView::RemoveItemViews() const {
    ObjectPool::ReleaseChildren(GetNode());
}

BeastScrollView& AddRanking(Node& parent, std::string name, Vec2 top, const RankingOptions& options) {
    Node& slots = AddRowGrid(parent, name + "_slots", top, options);
    // The same options in both grids put each slot behind the row of the same index.
    for (int i = 0; i < options.slots; ++i) {
        Node& slot = AddPlate(slots, "slot", {}, options.rowSize, kInk.WithAlpha(0.08f)).GetNode();
        AddIcon(slot, "mark", {}, "fx/paw", options.rowSize.y * 0.6f).SetColor(kInk.WithAlpha(0.12f));
    }
    return AddRowGrid(parent, std::move(name), top, options)
        .Add<BeastScrollView>(options.team, options.rowSize);
}

}  // namespace battle
