/*
 * Builds the nest with its egg and progress ring, the shell that bursts over the buy button, and
 * the buy button itself. Each builder lays out its nodes and hands back references to the parts
 * that change later, so callers need no lookup by name. The shell and the flying cats start
 * hidden.
 */
#include "core/theme/theme.h"
#include "merge/board/cat_figure.h"
#include "merge/egg/button_spawn_beast.h"
#include "merge/egg/eggs.h"
#include "merge/main_plan.h"

namespace Pawlind {

using namespace theme;

namespace {

constexpr int kFlyingCats = 10;
constexpr int kShellPieces = 4;
// Places the button's cat and its badge; the shell takes only the x, so it stays in line with the
// cat.
constexpr Vec2 kBuyCatAt{-118, -46};

engine::Image& AddDisc(Node& nest, std::string name, float size, Color color) {
    engine::Image& disc = AddPicture(nest, std::move(name), {}, "ui/disc", {size, size});
    disc.SetColor(color);
    return disc;
}

EggController& AddShell(Node& layer) {
    Node& shell = layer.AddChild("shell", MainPlan::kBuyButtonAt + Vec2{kBuyCatAt.x, 0});
    shell.SetSortingOrder(MainPlan::kDraggedCatOrder).SetActive(false);
    for (int i = 0; i < kShellPieces; ++i) {
        const std::string name = "shell" + std::to_string(i);
        AddPicture(shell, name, {}, "board/" + name).GetNode().Add<EggSlice>();
    }
    return shell.Add<EggController>();
}

}  // namespace

Eggs BuildEggs(Node& layer) {
    Node& nest = layer.AddChild("egg_timer", MainPlan::kEggAt);
    // Each smaller disc leaves a ring of the one before: the rim shows 5 units wide, (160 - 150) /
    // 2, and the progress 15, (150 - 120) / 2.
    AddDisc(nest, "rim", 160, kInk);
    AddDisc(nest, "track", 150, kSoftInk);
    engine::Image& progress = AddDisc(nest, "progress", 150, kLeaf).SetFill(engine::FillMethod::Radial);
    AddDisc(nest, "inner_rim", 120, kInk);
    AddDisc(nest, "bed", 112, kSky);
    Node& egg = nest.AddChild("egg", {0, -46}).SetScale(0.46F);
    // EggAnimation looks for its figure on its own node, so both must sit on this one.
    egg.Add<engine::Figure>("egg");
    return {progress, egg.Add<EggAnimation>(), AddShell(layer)};
}

BuyButton BuildBuyButton(Node& hud) {
    UIButton& button = AddButton(hud, "buy", MainPlan::kBuyButtonAt, {.size = {400, 150}});
    Node& node = button.GetNode();
    engine::Figure& cat = AddCatFigure(node, "cat", kBuyCatAt, 0.6F);
    Node& badge = AddPicture(node, "badge", kBuyCatAt + Vec2{-52, 4}, "board/level_badge").GetNode();
    engine::Text& level = AddLabel(badge, "level", {0, 1}, "", {.style = Tag, .size = {60, 0}});
    AddLabel(node, "caption", {66, 38}, "Buy Cat", {.style = Tag, .fontSize = 34});
    engine::Text& price = AddAmount(node, "price", {66, -14}, "icons/soul", "", 40);

    ButtonSpawnBeast::View view{.priceText = price, .mainImage = cat};
    // The copies hang from the HUD, not from the button, under a node with the dragged cat's
    // sorting order.
    Node& flights = hud.AddChild("flying_cats").SetSortingOrder(MainPlan::kDraggedCatOrder);
    for (int i = 0; i < kFlyingCats; ++i) {
        engine::Figure& copy = AddCatFigure(flights, "cat" + std::to_string(i), {});
        copy.GetNode().SetActive(false);
        view.flyingCats.emplace_back(copy);
    }
    return {button, cat, price, level, node.Add<ButtonSpawnBeast>(view)};
}

}  // namespace Pawlind
