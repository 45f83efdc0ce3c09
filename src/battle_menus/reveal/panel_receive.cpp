/*
 * Steps through a list of rewards, one for each tap. Start stores the list and shows its first
 * entry, Advance moves on or hides the panel, and SetUp draws the current reward on one of two
 * cards and describes it beside the card. The subclasses decide what a tap reports, how amounts
 * are written and which medals the bar counts.
 */
#include "battle_menus/reveal/panel_receive.h"

#include "battle/common/helper.h"
#include "battle/data/constant.h"
#include "battle_menus/beasts/beast_growth.h"
#include "battle_menus/common/medal_bar.h"
#include "battle_menus/common/menu_art.h"
#include "battle_menus/reveal/monster_fade.h"
#include "core/defs/enum_names.h"
#include "core/events/game_events.h"
#include "core/theme/meters.h"
#include "engine/figure/figure.h"
#include "engine/motion/animator.h"
#include "engine/render/text.h"
#include "engine/scene/node.h"
#include "platform/log.h"

namespace battle {
namespace {

using Pawlind::EnumName;
using Pawlind::EventID;

// Writes a reward's name, and moves its line aside if it is a long one. True if it is.
bool WriteName(engine::Node& line, engine::Text& text, RewardType type) {
    // Stays 1 for EXP, which skips WordFilt and so is placed as a short name.
    int words = 1;
    // Split at its capitals, it would read "E X P".
    text.SetText(type == RewardType::EXP ? "EXP" : Helper::WordFilt(EnumName(type), &words));
    line.SetAnchoredPosition({words > 1 ? -70.f : -140.f, 54});
    return words > 1;
}

}  // namespace

void RewardReveal::Start(std::vector<RewardModel> models) {
    _rewardModels = std::move(models);
    // An empty list becomes a sample of two, so SetUp has a reward to show.
    if (_rewardModels.empty()) _rewardModels = {{RewardType::Chaos, 5}, {RewardType::Gem, 6}};
    platform::LogInfo("rewardModels:{}", _rewardModels.size());
    _current = 0;
    // A reveal begins on card 0, and card 1 may still be active from the one before.
    _view.monsterFades[1]->GetNode().SetActive(false);
    SetUp();
}

bool RewardReveal::Advance() {
    // With two rewards, the first tap moves from 0 to 1 and the second finds 1 + 1 >= 2 and hides
    // the panel. Taking 1 from the size instead would wrap round on an empty list, as it is
    // unsigned.
    if (_current + 1 >= _rewardModels.size()) {
        GetNode().SetActive(false);
        return false;
    }
    ++_current;
    SetUp();
    return true;
}

int RewardReveal::GetNeedMedalNextStar(int star) {
    if (star == Constant::kMaxStar) return 10'000;
    // A star without a price falls back on the last entry of the table.
    return BeastGrowth::StarPrice(star).value_or(Constant::medalByStars.back());
}

// The names count cards from 1 and the array from 0: once card 1 is in, the one at index 1 goes.
// Until then both are active, with the newer in front.
void RewardReveal::Top1In() const {
    _view.monsterFades[1]->GetNode().SetActive(false);
}

void RewardReveal::Top2In() const {
    _view.monsterFades[0]->GetNode().SetActive(false);
}

void RewardReveal::SetUp() const {
    const RewardModel& reward = _rewardModels.at(_current);
    // Even rewards use card 0 and odd ones card 1, so the new card comes in over the previous one.
    // The animator's state below is picked by the same index and must match.
    const MonsterFade& card = *_view.monsterFades.at(_current % 2);
    card.GetNode().SetActive(true).BringToFront();
    card.SetUp(reward, ShowsFullDigits());
    _view.anim->Play(kCardStates.at(_current % 2));

    const bool isBeast = IsBeastReward(reward.rewardType);
    _view.beastBlock->SetActive(isBeast);
    _view.namePart2->SetActive(!isBeast);
    if (isBeast) {
        DescribeBeast(reward);
    } else {
        DescribeOther(reward);
    }
}

void RewardReveal::DescribeBeast(const RewardModel& reward) const {
    const BeastId beastId = BeastOfReward(reward.rewardType);
    const bool longName = WriteName(*_view.namePart, *_view.nameTxt, reward.rewardType);
    _view.amountTxt->SetText("x" + reward.amount.ToString());

    const Rarity rarity = TemplateOf(beastId).rarity;
    // The rarity moves right together with a long name.
    _view.rarityParent->SetAnchoredPosition({longName ? 7.f : -60.f, 0});
    _view.rarityTxt->SetText(EnumName(rarity)).SetColor(RarityColor(rarity));

    const int stars = BeastGrowth::OwnedOrBlank(beastId)->curStar;
    const int need = GetNeedMedalNextStar(stars);
    // The subclass supplies the medals, while the target comes from the beast's present stars.
    ShowMedalProgress(*_view.processSlider, MedalsOnBar(reward), need, stars);
    _view.processSlider->SetTone(reward.amount >= need ? Pawlind::theme::Leaf : Pawlind::theme::Sky);
}

void RewardReveal::DescribeOther(const RewardModel& reward) const {
    WriteName(*_view.namePart2, *_view.nameTxt2, reward.rewardType);
    _view.amountTxt2->SetText("x" + reward.amount.ToString());
}

// The last tap of an earlier reveal left the panel hidden, so it is activated again before the
// first card is played.
void PanelReceive2::Init(std::vector<RewardModel> models) {
    GetNode().SetActive(true);
    Start(std::move(models));
}

// Listeners run after the panel has moved on or closed. With two rewards, the first tap posts one
// event and the second posts both.
void PanelReceive2::OnClick() {
    if (!Advance()) Pawlind::Events().Post(EventID::EndOnClickReceiveShopTut);
    Pawlind::Events().Post(EventID::OnClickReceiveShopTut);
}

// The reward was granted before the reveal, so the medals owned already include it.
BigInt PanelReceive2::MedalsOnBar(const RewardModel& reward) const {
    return BeastGrowth::OwnedOrBlank(BeastOfReward(reward.rewardType))->curMedal;
}

// An attack comes in three pieces, of which the middle one is the strike.
void PanelReceive::Attack() const {
    // Loops on track 0, the same one that Idle uses, so each of the two replaces the other.
    Widgets().monsterFades[0]->Portrait().SetAnimation(0, Constant::SkillPairs[0][1], true);
}

void PanelReceive::Idle() const {
    Widgets().monsterFades[0]->Portrait().SetAnimation(0, Constant::AnimIdleName, true);
}

}  // namespace battle
