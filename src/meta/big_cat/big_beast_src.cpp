/*
 * Picks the cat to offer each time the screen shows, fills both cards, and gives the offered cat
 * as a gift when the video earns its reward. The reward callback adds the gift and closes the
 * screen, and hiding the screen calls the board's ReadySpawnGift().
 */
#include "meta/big_cat/big_beast_src.h"

#include "core/ads/ads_manager.h"
#include "core/defs/config.h"
#include "core/defs/string_define.h"
#include "core/economy/utils.h"
#include "core/screens/screen_manager.h"
#include "core/store/player_prefs_helper.h"
#include "core/tables/game_assets.h"
#include "engine/figure/figure.h"
#include "engine/render/text.h"
#include "merge/board/board_rules.h"
#include "merge/board/game_manager.h"
#include "platform/format.h"

namespace Pawlind {

namespace {

constexpr int kLevelsAhead = 4;

// The arguments are taken by value because the routine resumes after its caller has returned.
engine::Routine IESetCat(engine::Ref<engine::Figure> skel, std::string skin) {
    co_await engine::EndOfFrame();
    skel->SetSkin(skin);
}

}  // namespace

void BigBeastSrc::OnCreate() {
    _view.watchVideo->clicked.Connect(*this, [this] { WatchAdsBigBeast(_offeredCat); });
    _view.close->clicked.Connect(*this, &BigBeastSrc::OnClickClose);
}

void BigBeastSrc::OnHide() {
    if (GameManager* board = GameManager::Instance()) board->ReadySpawnGift();
}

void BigBeastSrc::ShowPopupBigBeast() {
    const int current = BoardRules::StoredSpawnCat();
    const int top =
        PlayerPrefsHelper::GetIntClamped(StringDefine::CURRENT_SHOP_BEAST, 0, 0, Config::MAX_BEAST);
    // Four levels ahead, but not past the stored top: from 10 with a top of 12 the offer is 12,
    // and with a top of 20 it is 14.
    _offeredCat = std::min(current + kLevelsAhead, top);
    ShowCat(_view.current, current);
    ShowCat(_view.offered, _offeredCat);
}

void BigBeastSrc::ShowCat(const CatCard& card, int id) {
    const BeastData& cat = GameAssets::Instance().beasts.NearestBeast(id);
    StartRoutine(IESetCat(card.cat, cat.Character.skin));
    card.level->SetText(platform::Format("Level {0}", cat.Level));
    card.dps->SetText("Dps : " + Utils::FormatNumber(Utils::GetDameByLevelAndAscend(cat.Level)));
}

void BigBeastSrc::WatchAdsBigBeast(int lv) {
    // `lv` is copied, so the gift is the cat offered when the video was started.
    const auto reward = [this, lv] {
        GameManager::Instance()->AddGift(lv);
        OnClickClose();
    };
    AdsManager::Instance()->ShowAds(reward, StringDefine::ADS_RECEIVED_BIG_BEAST);
}

void BigBeastSrc::OnClickClose() {
    if (ScreenManager* screens = ScreenManager::Instance()) screens->DeActiveScreen(Screen);
}

}  // namespace Pawlind
