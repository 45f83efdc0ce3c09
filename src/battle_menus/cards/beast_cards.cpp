/*
 * Fills the beast cards from a record. Both kinds draw the beast through BeastFace::Show, and
 * UpdateData repaints a card without touching its tap actions, which SetUp hands to Bind. A beast
 * with no stars counts as unsummoned: its plate turns grey and its icon fades, and the list card
 * shows its medal bar in place of the star badge.
 */
#include "battle_menus/cards/beast_cards.h"

#include "battle/common/helper.h"
#include "battle/data/beast_prefs.h"
#include "battle/data/constant.h"
#include "battle_menus/beasts/beast_growth.h"
#include "battle_menus/common/menu_art.h"
#include "core/defs/enum_names.h"
#include "core/theme/meters.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/scene/node.h"

namespace battle {
namespace {

namespace theme = Pawlind::theme;

constexpr float kUnsummonedAlpha = 0.7f;

}  // namespace

void BeastFace::Show(const BeastTeamInfo& record) const {
    const bool summoned = record.curStar > 0;
    plate->SetPicture(
        theme::Art("card", summoned ? ElementTone(TemplateOf(record.beastId).element) : theme::Grey));
    ShowBeastIcon(*beastIcon, record.beastId);
    beastIcon->GetNode().SetAlpha(summoned ? 1 : kUnsummonedAlpha);
    starGo->SetActive(summoned);
    starAmountTxt->SetText(std::to_string(record.curStar));
}

// The record must not be null here, as it is read at once; the team slot's SetUp accepts a null
// one.
void BeastTeamItemView::SetUp(const BeastRecord& record, Action shortTouchAction, Action longTouchAction) {
    GetNode().SetName(std::string(Pawlind::EnumName(record->beastId)));
    Bind(record, std::move(shortTouchAction), std::move(longTouchAction));
    UpdateData(*record);
}

void BeastTeamItemView::UpdateData(const BeastTeamInfo& record) const {
    const int summonPrice = Constant::medalByStars[0];
    _view.face.Show(record);
    _view.slider->GetNode().SetActive(record.curStar < 1);
    // With a summon price of 10, 7 medals give 0.7 and the label 7/10. From the first star on,
    // both are still written, but the bar is hidden.
    _view.slider->SetValue(record.curMedal.ToFloat() / static_cast<float>(summonPrice));
    _view.slider->SetLabel(fmt::format("{}/{}", Helper::FormatNumber(record.curMedal), summonPrice));
    _view.upgradeImg->SetActive(BeastGrowth::CanEvolve(record));
    if (_view.nameTxt) _view.nameTxt->SetText(BeastName(record.beastId));
}

void BeastInTeamItemView::SetUp(BeastInTeamSlotType type, const BeastRecord& record, const std::string& price,
                                Action shortTouchAction, Action longTouchAction) {
    _view.goBeastlot->SetActive(type == BeastInTeamSlotType::BeastInfo);
    _view.goEmptySlot->SetActive(type == BeastInTeamSlotType::Empty);
    _view.goLockSlot->SetActive(type == BeastInTeamSlotType::Lock);
    _view.gemValueTxt->SetText(price);
    // An empty or locked slot may come without a record; its face is then left as it was, hidden
    // with the member layer.
    if (record) UpdateData(*record);
    Bind(record, std::move(shortTouchAction), std::move(longTouchAction));
}

}  // namespace battle
