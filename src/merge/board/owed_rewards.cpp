#include "merge/board/owed_rewards.h"

#include <algorithm>
#include <cmath>

#include "core/defs/config.h"
#include "core/defs/string_define.h"
#include "core/store/player_prefs_helper.h"
#include "platform/numbers.h"

namespace Pawlind::OwedRewards {

using namespace StringDefine;
using Store = PlayerPrefsHelper;

namespace {

constexpr int kNone = -1;

}  // namespace

// Soul is owed only with the time away that earned it, so that a damaged amount alone pays nothing.
Offline StoredOffline() {
    const platform::BigInt soul = Store::GetBigInt(OFFLINE_SOUL);
    const std::int64_t seconds = Store::GetInt64(OFFLINE_SECONDS);
    if (soul <= 0 || seconds < 1) return {};
    return {static_cast<double>(seconds), soul};
}

Offline OweOffline(double seconds, const platform::BigInt& soul) {
    Offline owed = StoredOffline();
    owed.soul += std::max(soul, platform::BigInt());
    // In whole seconds, so that the popup reads the same before and after a relaunch, and at least one,
    // which soul that is owed always comes with.
    const auto whole = std::max<std::int64_t>(
        platform::Saturate<std::int64_t>(std::floor(owed.seconds + std::max(seconds, 0.0))),
        owed.soul > 0 ? 1 : 0);
    owed.seconds = static_cast<double>(whole);
    Store::SetBigInt(OFFLINE_SOUL, owed.soul);
    Store::SetInt64(OFFLINE_SECONDS, whole);
    return owed;
}

platform::BigInt TakeOffline() {
    const platform::BigInt soul = StoredOffline().soul;
    Store::SetBigInt(OFFLINE_SOUL, 0);
    Store::SetInt64(OFFLINE_SECONDS, 0);
    return soul;
}

std::optional<NewCat> StoredNewCat() {
    const int cat = Store::GetInt(NEW_CAT_UNPAID, kNone);
    const int best = std::min(Store::GetInt(HIGHEST_LEVEL_BEAST), Config::MAX_BEAST);
    if (cat < 0 || cat > best) return std::nullopt;
    const int levels = Store::GetInt(NEW_CAT_LEVELS, 1);
    if (levels < 1 || levels > cat + 1) return std::nullopt;
    return NewCat{cat, levels};
}

void OweNewCat(NewCat owed) {
    Store::SetInt(NEW_CAT_UNPAID, owed.cat);
    Store::SetInt(NEW_CAT_LEVELS, owed.levels);
}

void ForgetNewCat() {
    Store::SetInt(NEW_CAT_UNPAID, kNone);
    Store::SetInt(NEW_CAT_LEVELS, kNone);
}

}  // namespace Pawlind::OwedRewards
