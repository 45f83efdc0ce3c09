/*
 * Keeps the HUD's counters, notice dots and buttons in step with the game, and turns taps into
 * screens, drawer moves and auto-merges. OnCreate subscribes to events and signals; OnFirstFrame
 * then fills in the starting state and connects the buttons. After that, labels are redrawn from
 * stored values when an event, a signal or another class asks for it. The drawer's state is a flag
 * that each toggle flips, so callers must know whether it is open.
 */
#include "merge/hud/ui_manager.h"

#include "core/ads/ads_manager.h"
#include "core/defs/string_define.h"
#include "core/economy/utils.h"
#include "core/events/core_signals.h"
#include "core/events/game_events.h"
#include "core/profile/c_player.h"
#include "core/screens/screen_manager.h"
#include "core/store/player_prefs_helper.h"
#include "engine/motion/animator.h"
#include "engine/render/text.h"
#include "merge/board/game_manager.h"
#include "merge/boosts/boost_manager.h"
#include "merge/merge_signals.h"
#include "platform/log.h"
#include "platform/random.h"

namespace Pawlind {
namespace {

// The id of the highest cat from which the book calls for a look.
constexpr int kBookNoticeCat = 7;
constexpr int kPlayerNumbers = 99999;

int HighestCat() {
    return PlayerPrefsHelper::GetInt(StringDefine::HIGHEST_LEVEL_BEAST);
}

// Writes only while the stored name is empty, so a name once given is kept. The number is random
// and not compared with other players', so two may share a name.
void NameNewPlayer() {
    if (!PlayerPrefsHelper::GetString(StringDefine::KEY_PLAYER_NAME).empty()) return;
    PlayerPrefsHelper::SetString(StringDefine::KEY_PLAYER_NAME,
                                 platform::Format("SOULER{0}", platform::RandomInt(0, kPlayerNumbers)));
}

// Cuts the text short, a whole character at a time, until it fits the label's width.
void ShowClipped(engine::Text& label, std::string text) {
    constexpr std::size_t kMostBytes = 64;
    label.SetText(text);
    // The label already holds the whole text, so a name over 64 bytes that fits is still shown in
    // full. For one too wide, the cut bounds the number of passes below, each of which measures
    // the label again.
    text.resize(std::min(text.size(), kMostBytes));
    // UTF-8 continuation bytes have 10 as their top bits. Dropping them and then the lead byte
    // removes one character: for é, bytes C3 A9, the inner loop takes A9 and the next line C3. If
    // nothing fits, the label ends as "...".
    while (!text.empty() && label.PreferredWidth() > label.GetNode().Size().x) {
        while (text.size() > 1 && (static_cast<unsigned char>(text.back()) & 0xC0U) == 0x80U) text.pop_back();
        text.pop_back();
        label.SetText(text + "...");
    }
}

void Open(SCREEN screen) {
    ScreenManager::Instance()->ActiveScreen(screen);
}

}  // namespace

void UIManager::OnCreate() {
    BuildEffectPools();
    Events().Register(EventID::OnUpDateMoney, *this, [this] { UpdateMoneyRuby(); });
    Events().Register(EventID::BackFromMap, *this, [this] { RefreshBattleNotice(); });
    Signals().starsChanged.Connect(*this, [this](int) { UpdateMoneyMerge(); });
    Signals().quickBuyAllowed.Connect(*this, [this](bool allowed) { ShowQuickBuy(allowed); });
}

void UIManager::OnFirstFrame() {
    UpdateMoneyRuby();
    UpdateMoneyMerge();
    UpdateMoneyCoin(0);
    ConnectButtons();
    _view.shop->GetNode().SetActive(Account().deviceText() == "h5");
    _view.starShop->SetInteractable(IsStarShopEarned());
    // The name has to be stored before OnUpdatePlayerName reads it, or a new player's label would
    // start out blank.
    NameNewPlayer();
    OnUpdatePlayerName();
    // The starting value; later changes come through quickBuyAllowed.
    ShowQuickBuy(CPlayer::GetVipConfig().quickBuy);
    CheckNoticeBook();
    RefreshBattleNotice();
    _view.autoMerge->SetInteractable(true);
}

void UIManager::ConnectButtons() {
    _view.upgrade->clicked.Connect(*this, &UIManager::OnClickUpgrade);
    _view.boost->clicked.Connect(*this, &UIManager::OnClickBoost);
    _view.book->clicked.Connect(*this, &UIManager::OnClickBook);
    _view.shop->clicked.Connect(*this, &UIManager::OnClickShop);
    _view.addGem->clicked.Connect(*this, &UIManager::OnClickShop);
    _view.addSoul->clicked.Connect(*this, &UIManager::OnClickAddSoul);
    _view.starShop->clicked.Connect(*this, &UIManager::OnClickShopMerge);
    _view.ascend->clicked.Connect(*this, &UIManager::OnClickAscend);
    _view.settings->clicked.Connect(*this, &UIManager::OnClickSetting);
    _view.menu->clicked.Connect(*this, &UIManager::OnClickShowOption);
    _view.buy->clicked.Connect(*this, &UIManager::OnClickSpawnBeast);
    _view.autoMerge->clicked.Connect(*this, &UIManager::OnClickAutoMerge);
    _view.quickBuy->clicked.Connect(*this, &UIManager::OnClickQuickBuy);
    _view.battle->clicked.Connect(*this, &UIManager::ShowBattle);
}

void UIManager::OnClickUpgrade() {
    Open(SCREEN::UPGRADE);
}

void UIManager::OnClickBoost() {
    Open(SCREEN::BOOST);
}

void UIManager::OnClickBook() {
    Open(SCREEN::BOOK);
}

void UIManager::OnClickShop() {
    Open(SCREEN::IAP);
}

void UIManager::OnClickAddSoul() {
    Open(SCREEN::SHOP_SOUL);
}

void UIManager::OnClickShopMerge() {
    Open(SCREEN::STAR_SHOP);
}

void UIManager::OnClickAscend() {
    Open(SCREEN::ASCEND);
    // This toggles rather than closes: it counts on the drawer being open when its button is
    // tapped, and would open a closed one.
    OnClickShowOption();
}

void UIManager::OnClickSetting() {
    Open(SCREEN::SETTING);
    OnClickShowOption();
}

void UIManager::SetActiveAutoMerge(bool active, int total, bool /*showAds*/) const {
    _view.autoMerge->SetInteractable(active);
    _view.medals->SetText(Utils::FormatNumber(total));
    // With the video mark hidden, a tap takes the plain merge path in OnClickAutoMerge.
    _view.autoMergeVideo->SetActive(false);
}

// The video mark decides what a tap means: shown, it offers an ad for a medal boost; hidden, it
// starts an auto-merge.
void UIManager::OnClickAutoMerge() {
    if (_view.autoMergeVideo->IsShown()) {
        const auto reward = [this] {
            BoostManager::Instance()->AddBoost(BOOST::FEW_MERGE_MEDAL);
            ShowNotify("Received Medal Merge");
        };
        AdsManager::Instance()->ShowAds(reward, StringDefine::ADS_RECEIVED_BOOST);
        return;
    }
    // Disabled before the board is asked, so that a SetActiveAutoMerge made during the call has
    // the last word. The quest step counts only if the board reports success.
    _view.autoMerge->SetInteractable(false);
    if (GameManager::Instance()->OnClickAutoMerge())
        ReportQuest(DailyQuest::UseMedalMerge, Mission::UseMergeMedal);
}

void UIManager::UpdateMoneyRuby() const {
    _view.gems->SetText(std::to_string(Utils::GetCurrentRubyMoney()));
}

void UIManager::UpdateMoneyMerge() const {
    _view.stars->SetText(std::to_string(Utils::GetStar()));
}

// Leaves the label alone; that is redrawn on starsChanged.
void UIManager::AddMoneyMerge(int merge) {
    Utils::AddStar(merge);
}

// The HUD keeps no medal count of its own, so it asks for one by event; SetActiveAutoMerge is what
// writes the label.
void UIManager::UpdateText() const {
    Events().Post(EventID::OnUpdateAutoMergeMedal);
    UpdateMoneyRuby();
}

void UIManager::OnUpdatePlayerName() const {
    ShowClipped(*_view.playerName, PlayerPrefsHelper::GetString(StringDefine::KEY_PLAYER_NAME));
}

void UIManager::CheckNoticeBook() const {
    _view.bookNotice->SetActive(HighestCat() >= kBookNoticeCat);
}

void UIManager::CheckNoticeBoost() const {
    _view.boostNotice->SetActive(true);
}

// The dot is set before the signal goes out, so a listener that looks at it sees the new state.
void UIManager::CheckAscendNotice(bool show) const {
    _view.ascendNotice->SetActive(show);
    drawerNoticeChanged.Emit();
}

void UIManager::RefreshBattleNotice() const {
    _view.battleNotice->SetActive(hasChapterRewards());
}

// Either condition is enough: a highest cat of 3 with one ascension gives true, a highest cat of 8
// with none gives false.
bool UIManager::IsStarShopEarned() {
    return HighestCat() >= kStarShopCat || Utils::GetTotalAscend() > 0;
}

void UIManager::ActiveShopStar() const {
    _view.starShop->SetInteractable(true);
}

void UIManager::DeactiveShopStar() const {
    _view.starShop->SetInteractable(false);
}

void UIManager::OnClickShowOption() {
    _isShowOption = !_isShowOption;
    _view.drawer->SetBool("show", _isShowOption);
    drawerToggled.Emit(_isShowOption);
    if (!_isShowOption) return;
    // Asked on opening only. The amounts passed in are just logged; the event makes
    // UpdateMoneyRuby read the gems through Utils. The callback captures nothing, so it does not
    // depend on this HUD still existing when the answer comes.
    Account().queryBalance([](int coin, int gem) {
        platform::LogInfo("---> 获取金币和钻石成功：{} {}", coin, gem);
        Events().Post(EventID::OnUpDateMoney);
    });
}

void UIManager::ShowBattle() {
    Events().Post(EventID::OnClickBattleAtMain);
    Open(SCREEN::BATTLE);
}

void UIManager::DeActiveScr() {
    ScreenManager::Instance()->DeActiveScreen();
}

}  // namespace Pawlind
