/*
 * Fills the shelf with a card for each hero in the table and shows the details of the one picked.
 * OnCreate() connects each card to OnClickPickHero() and calls it once for the first hero, so the
 * page does not open blank. LookOf() gives the card on the shelf and the large card the same
 * colour for a rarity.
 */
#include "meta/book/book_hero_panel.h"

#include "core/tables/game_assets.h"
#include "core/theme/theme.h"
#include "platform/format.h"

namespace Pawlind {

using namespace theme;

namespace {

struct RarityLook {
    Tone tone;
    const char* text;
};

RarityLook LookOf(RARITY rarity) {
    if (rarity == RARITY::EPIC) return {Plum, "Rarity : <color=#9800F1FF>Epic</color>"};
    if (rarity == RARITY::RARE) return {Sky, "Rarity : <color=#5574CFFF>Rare</color>"};
    // Whatever is neither epic nor rare is shown as common.
    return {Leaf, "Rarity : <color=#44F427FF>Common</color>"};
}

// A hero's card on the shelf.
struct BookHeroItem {
    UIButton& BtnHero;
    engine::Image& ImgAvatar;
};

BookHeroItem AddHeroCard(Node& cards, const HeroData& hero) {
    UIButton& card = AddPictureButton(cards, platform::ToLower(hero.Name), {},
                                      Art("card", LookOf(hero.Rarity).tone), {186, 240});
    engine::Image& avatar = AddIcon(card.GetNode(), "avatar", {0, 24}, "", 170);
    AddLabel(card.GetNode(), "name", {0, -78}, hero.Name, {.style = Tag});
    return {card, avatar};
}

}  // namespace

void BookHeroPanel::OnCreate() {
    const auto& heroes = GameAssets::Instance().heroes.Heroes;
    for (const auto& entry : heroes) {
        // A reference into the table, which the click handler below keeps: the entries must stay
        // in place while the panel lives.
        const HeroData& hero = entry.second;
        const BookHeroItem card = AddHeroCard(*_view.cards, hero);
        card.ImgAvatar.SetPicture(hero.Avatar);
        card.BtnHero.clicked.Connect(*this, [this, &hero] { OnClickPickHero(hero); });
    }
    // Needs at least one hero in the table.
    OnClickPickHero(heroes.begin()->second);
}

void BookHeroPanel::OnClickPickHero(const HeroData& data) const {
    const RarityLook look = LookOf(data.Rarity);
    _view.background->SetPicture(Art("card", look.tone));
    // The bright green needs a dark outline to read on cream, and the two dark colours a light one.
    const bool bright = data.Rarity == RARITY::COMMON;
    _view.rarity->SetText(look.text).SetOutline(bright ? kInk : kWhite, 5).SetColor(bright ? kWhite : kInk);
    _view.sex->SetPicture(data.Sex == SEX::FEAMALE ? "battle_icons/gender_female"
                                                   : "battle_icons/gender_male");
    // The native size is taken after the picture is set, as it depends on the picture.
    _view.hero->SetPicture(data.Character).SetNativeSize();
    _view.name->SetText(data.Name);
    _view.dps->SetText(platform::Format("{0} %", data.MaxDps));
    _view.luck->SetText(platform::Format("{0} %", data.MaxLuck));
    _view.skill->SetPicture(data.SkillIcon);
}

}  // namespace Pawlind
