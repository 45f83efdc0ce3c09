#pragma once

#include "battle/data/records.h"

namespace Pawlind::theme {
class ProgressBar;
}

namespace battle {

/// Shows "7/10" on the way to the next star, or an empty bar and "7/..." when there is none.
void ShowMedalProgress(Pawlind::theme::ProgressBar& bar, const BigInt& medals, int need, int stars);

}  // namespace battle
