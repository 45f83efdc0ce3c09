/*
 * Fills the bar with the share of the next star's medals already held. Below Constant::kMaxStar,
 * need must be above zero, as it divides; from there on it is not read.
 */
#include "battle_menus/common/medal_bar.h"

#include "battle/data/constant.h"
#include "core/theme/meters.h"

namespace battle {

void ShowMedalProgress(Pawlind::theme::ProgressBar& bar, const BigInt& medals, int need, int stars) {
    const bool grows = stars < Constant::kMaxStar;
    bar.SetValue(grows ? medals.ToFloat() / static_cast<float>(need) : 0);
    bar.SetLabel(fmt::format("{}/{}", medals, grows ? std::to_string(need) : "..."));
}

}  // namespace battle
