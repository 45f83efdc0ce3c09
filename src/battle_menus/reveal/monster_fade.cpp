/*
 * Fills one card with a reward, as a beast's figure on a card in the tone of its element or as a
 * plain icon on cream.
 */
#include "battle_menus/reveal/monster_fade.h"

#include "battle/common/helper.h"
#include "battle/data/game_data.h"
#include "battle_menus/common/menu_art.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/scene/node.h"

namespace battle {

void MonsterFade::SetUp(const RewardModel& rewardModel, bool fullDigits) const {
    namespace theme = Pawlind::theme;
    const bool isBeast = IsBeastReward(rewardModel.rewardType);
    const std::string amount =
        "X" + (fullDigits ? rewardModel.amount.ToString() : Helper::FormatNumber(rewardModel.amount));
    // The same card shows many rewards in turn, so both parts are set each time; otherwise the
    // part of the last reward could stay visible. Each part has its own amount text, and only the
    // visible one is written.
    _view.animPart->SetActive(isBeast);
    _view.iconPart->SetActive(!isBeast);
    if (isBeast) {
        const BeastId beastId = BeastOfReward(rewardModel.rewardType);
        _view.face->SetPicture(theme::Art("card", ElementTone(TemplateOf(beastId).element)));
        ShowBeastFigure(*_view.skeletonGraphic, beastId);
        _view.amountTxt->SetText(amount);
    } else {
        _view.face->SetPicture(theme::Art("card", theme::Cream));
        _view.img->SetPicture(GameData::Instance().rewardSprites.GetRewardSprite(rewardModel.rewardType));
        _view.amountTxt2->SetText(amount);
    }
}

}  // namespace battle
