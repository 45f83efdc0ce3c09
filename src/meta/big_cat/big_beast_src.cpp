#include "meta/big_cat/big_beast_src.h"

#include "core/ads/ads_manager.h"
#include "core/defs/config.h"
#include "core/defs/string_define.h"
#include "core/economy/utils.h"
#include "core/screens/screen_manager.h"
#include "core/store/player_prefs_helper.h"
#include "core/tables/game_assets.h"
#include "engine/render/text.h"
#include "merge/board/board_rules.h"
#include "merge/board/cat_figure.h"
#include "merge/board/game_manager.h"
#include "platform/format.h"

namespace Pawlind {

namespace {

constexpr int kLevelsAhead = 4;

void ShowCat(const BigBeastSrc::CatCard& card, int id) {
    const int level = GameAssets::Instance().beasts.NearestBeast(id).Level;
    DressAs(*card.cat, id);
    card.level->SetText(platform::Format("Level {0}", level));
    card.dps->SetText("Dps : " + Utils::FormatNumber(Utils::GetDameByLevelAndAscend(level)));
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
    _offeredCat = std::min(current + kLevelsAhead, top);
    ShowCat(_view.current, current);
    ShowCat(_view.offered, _offeredCat);
}

void BigBeastSrc::WatchAdsBigBeast(int lv) {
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
