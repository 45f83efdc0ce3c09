/*
 * Fills and opens the popup that presents one free boost, first as the plain draw and then, if
 * asked, as the larger offer tied to a video. ShowOffer writes the title, turns on the panel for
 * the boost's kind and describes the draw. ShowLargeOffer rewrites just the description, the
 * figures and the icon, so it relies on a ShowOffer for the same boost having run before it. Both
 * end in Open, which swaps the button sets and starts the animation. Nothing is granted here; the
 * code only displays.
 */
#include "merge/free_boosts/free_boost_popup.h"

#include "core/defs/string_define.h"
#include "core/economy/utils.h"
#include "core/store/player_prefs_helper.h"
#include "core/tables/game_assets.h"
#include "engine/figure/figure.h"
#include "engine/motion/animator.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "merge/board/game_manager.h"
#include "platform/numbers.h"

namespace Pawlind {

using platform::Format;

namespace {

// The cat that hatches now, or the one that many levels over it.
const BeastData& SpawnCat(int levels) {
    // The sum saturates, so adding levels to a very large id can't wrap round to a negative one.
    // NearestBeast then turns the id into a row of the table.
    const int id = platform::SaturatingAdd(GameManager::Instance()->SpawnBeastID(), levels);
    return GameAssets::Instance().beasts.NearestBeast(id);
}

// Side 0 is the cat as it is now and side 1 the boosted one; at() throws for any other side.
void ShowCat(const FreeBoostPopup::CatPanel& panel, std::size_t side, const BeastData& cat,
             const std::string& label) {
    panel.cats.at(side)->SetSkin(cat.Character.skin);
    panel.labels.at(side)->SetText(label);
}

}  // namespace

void FreeBoostPopup::ShowOffer(const BoostFree& offer, const BoostFreeData& draw) const {
    _view.title->SetText(offer.Name);
    ActiveBoost(offer.FreeBoost);
    Describe(offer.FreeBoost, draw);
    Open(offer.ImgIcon, false);
}

void FreeBoostPopup::ActiveBoost(FREEBOOST kind) const {
    _view.damage.root->SetActive(kind == FREEBOOST::DPS);
    _view.soul.root->SetActive(kind == FREEBOOST::SOUL);
    _view.gems.root->SetActive(kind == FREEBOOST::WOOD_BOX);
    _view.spawnLevel.root->SetActive(kind == FREEBOOST::SPAWN_LEVEL);
    _view.spawnTime.root->SetActive(kind == FREEBOOST::SPAWN_TIME);
}

void FreeBoostPopup::Describe(FREEBOOST kind, const BoostFreeData& draw) const {
    // Gems, levels, percentages and multipliers are printed from this int. Soul is printed from
    // the big number itself, so its text doesn't depend on the conversion.
    const int value = draw.value.ToInt();
    // Patterns pick their figures by index: {0} is the drawn value and {1} the boost's time. A
    // pattern may leave out either, as the gem and soul ones do.
    const auto say = [&](std::string_view pattern) {
        _view.description->SetText(Format(pattern, value, draw.remainTime));
    };
    switch (kind) {
        case FREEBOOST::WOOD_BOX:
            say("Get <color=#22E731>{0}</color> Gems.");
            _view.gems.value->SetText(Format("+{0}", value));
            break;
        case FREEBOOST::SOUL:
            say("Get <color=#22E731>" + Utils::FormatNumber(draw.value) + "</color> Soul.");
            _view.soul.value->SetText("+" + Utils::FormatNumber(draw.value));
            break;
        case FREEBOOST::SPAWN_LEVEL:
            say("New cats are spawned <color=#22E731>{0}</color> level higher for <color=#22E731>{1}</color> "
                "seconds.");
            ShowLevels(value);
            break;
        case FREEBOOST::SPAWN_TIME:
            say("New cats are spawned <color=#22E731>{0}%</color> faster for <color=#22E731>{1}s</color>.");
            ShowHatchTimes(value);
            break;
        case FREEBOOST::DPS:
            say("All beast deal x<color=#22E731>{0}</color> damage for <color=#22E731>{1}s</color> seconds.");
            _view.damage.value->SetText(Format("Per secend X{0}", value));
            break;
        default:
            break;
    }
}

void FreeBoostPopup::ShowLargeOffer(const BoostFree& offer, const BoostFreeData& draw) const {
    engine::Text& description = *_view.description;
    if (offer.FreeBoost == FREEBOOST::WOOD_BOX) {
        description.SetText("Watch Video To Get <color=#22E731>X2</color> Gems.");
        // Twice the draw, so a draw of 5 shows +10. The other large offers show fixed figures
        // instead of the drawn ones.
        _view.gems.value->SetText(Format("+{0}", draw.value * 2));
    } else if (offer.FreeBoost == FREEBOOST::SPAWN_LEVEL) {
        description.SetText(
            Format("Watch Video To spawned <color=#22E731>{0}</color> level higher for "
                   "<color=#22E731>{1}</color> seconds.",
                   kLargeLevels, kLargeSeconds));
        ShowLevels(kLargeLevels);
    } else {
        description.SetText(
            Format("Watch video to spawn cats <color=#22E731>{0}%</color> faster for "
                   "<color=#22E731>{1}s</color>.",
                   kLargePercent, kLargeSeconds));
        ShowHatchTimes(kLargePercent);
    }
    Open(offer.ImgIconMaxBoost, true);
}

void FreeBoostPopup::ShowLevels(int levels) const {
    // The labels read the level of the row that was found instead of adding to the current one, so
    // number and picture agree even where NearestBeast settles on another id.
    ShowCat(_view.spawnLevel, 0, SpawnCat(0), Format("Lv.{0}", SpawnCat(0).Level));
    ShowCat(_view.spawnLevel, 1, SpawnCat(levels), Format("Lv.{0}", SpawnCat(levels).Level));
}

// The second time is what is left of the first once the boost takes its percentage off.
void FreeBoostPopup::ShowHatchTimes(int percent) const {
    // Each level takes a tenth of a second off the wait. At level 10 it is 6 - 1 = 5 s, and a
    // boost of 75 percent leaves 5 * 25 / 100 = 1.25 s.
    const float seconds =
        6.0F - 0.1F * static_cast<float>(PlayerPrefsHelper::GetInt(StringDefine::LEVEL_SPAM, 1));
    const double boosted = seconds * static_cast<float>(100 - percent) / 100;
    ShowCat(_view.spawnTime, 0, SpawnCat(0), Format("{0}s", seconds));
    // The same cat stands on both sides, since this boost changes the wait and not what hatches.
    // Rounding to hundredths keeps long fractions out of the label.
    ShowCat(_view.spawnTime, 1, SpawnCat(0), Format("{0}s", platform::RoundHalfEven(boosted * 100) / 100));
}

void FreeBoostPopup::Open(const std::string& icon, bool large) const {
    _view.icon->SetPicture(icon);
    // One set of buttons is hidden whenever the other shows, so the popup can go from either offer
    // to the other.
    _view.free.root->SetActive(!large);
    _view.video.root->SetActive(large);
    GetNode().SetActive(true);
    _view.animator->Play(large ? "maxboost" : "freeboost");
}

}  // namespace Pawlind
