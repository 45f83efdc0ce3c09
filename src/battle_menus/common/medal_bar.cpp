#include "battle_menus/common/medal_bar.h"

#include "battle_menus/beasts/beast_growth.h"
#include "core/theme/meters.h"

namespace battle {

void ShowMedalProgress(Pawlind::theme::ProgressBar& bar, const BigInt& medals, int stars) {
    const auto need = BeastGrowth::StarPrice(stars);
    bar.SetValue(need ? medals.ToFloat() / static_cast<float>(*need) : 0);
    bar.SetLabel(fmt::format("{}/{}", medals, need ? std::to_string(*need) : "..."));
}

}  // namespace battle
