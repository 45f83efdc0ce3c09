/*
 * Looks up the pictures, colours and texts that the battle menus share. Beast data comes from
 * BeastPrefs by id, and each choice by enum ends in a fallback for the values it does not list.
 */
#include "battle_menus/common/menu_art.h"

#include <utility>

#include "battle/common/lang_manager.h"
#include "battle/data/beast_prefs.h"
#include "battle/data/constant.h"
#include "engine/figure/figure.h"
#include "engine/render/image.h"
#include "engine/scene/node.h"
#include "platform/format.h"

namespace battle {
namespace {

namespace theme = Pawlind::theme;

// Each key is a whole tag with its brackets, so the one for 0 cannot match inside the one for 10.
constexpr std::pair<std::string_view, std::string_view> kSprites[] = {
    {"<sprite=0>", "<icon=icons/star>"},
    {"<sprite=6>", "<icon=icons/gem>"},
    {"<sprite=10>", "<icon=battle_icons/reward_play_ticket>"},
};

}  // namespace

const BeastTemplate& TemplateOf(BeastId beastId) {
    return BeastPrefs::Instance().GetBeastPref(beastId);
}

void ShowBeastIcon(engine::Image& image, BeastId beastId) {
    const auto& icons = TemplateOf(beastId).icons;
    // Both tests are needed: front() on an empty list is undefined, and an empty name would
    // replace the picture with nothing to show.
    if (!icons.empty() && !icons.front().empty()) image.SetPicture(icons.front());
}

void ShowBeastFigure(engine::Figure& figure, BeastId beastId) {
    figure.SetFigure(SkeletonDatas::GetGraphic(beastId)).SetAnimation(0, Constant::AnimIdleName, true);
}

engine::Figure& FitBeastByHeight(engine::Figure& figure, float reach) {
    const float height = figure.GetNode().Size().y;
    // A node 200 tall with a reach of 1.5 gives a box of 300 by 200; the node's own width plays no
    // part.
    return figure.FitInto({height * reach, height});
}

// Currencies other than Tile, PlayAmount included, get the gem.
std::string CurrencyIcon(CurrencyType currencyType) {
    return currencyType == CurrencyType::Tile ? "battle_icons/reward_tile_ticket" : "icons/gem";
}

theme::Tone ElementTone(Element element) {
    switch (element) {
        case Element::Dark:
            return theme::Plum;
        case Element::Fire:
            return theme::Berry;
        case Element::Grass:
            return theme::Leaf;
        case Element::Water:
            return theme::Sky;
        default:
            return theme::Honey;
    }
}

engine::Color RarityColor(Rarity rarity) {
    switch (rarity) {
        case Rarity::Common:
            return theme::kLeaf;
        case Rarity::Rare:
            return theme::kSky;
        case Rarity::Epic:
            return theme::kPlum;
        case Rarity::Legend:
            return theme::kHoney;
        default:
            return theme::kBerry;
    }
}

std::string MenuText(std::string_view key) {
    std::string text = LangManager::Get(key);
    // Each pass works on the result of the one before, so a text may mix several sprites.
    for (const auto& [sprite, icon] : kSprites) text = platform::ReplaceAll(text, sprite, icon);
    return text;
}

}  // namespace battle
