#pragma once

#include <deque>
#include <functional>
#include <string>

#include "core/theme/ui_button.h"
#include "engine/scene/node.h"
#include "engine/scene/per_game.h"
#include "merge/hud/hud_view.h"
#include "platform/big_int.h"

namespace Pawlind {

struct BeastData;
class GiftBeastFX;
class MergeEffect;

/// The main screen's HUD. It owns the soul wallet, answers the HUD's buttons, and lends everyone its toast,
/// popup pulse, tooltips and board effects.
class UIManager : public engine::Behaviour, public engine::Instanced<UIManager> {
public:
    using Action = std::function<void()>;
    /// The id of the highest cat from which the star shop is open.
    static constexpr int kStarShopCat = 9;

    explicit UIManager(HudView view) : _view(std::move(view)) {}

    /// The HUD's widgets, for lessons that point at them and features that hang an opener on them.
    const HudView& View() const { return _view; }

    // --- The wallet and buying cats (hud_wallet.cpp). Nothing here refuses a debt: look before charging.

    platform::BigInt CurrentCoin() const;
    /// A negative amount charges. `ignoreCheck` leaves the buy button as it is.
    void UpdateMoneyCoin(const platform::BigInt& coin, bool ignoreCheck = false);
    void MinusCoin(const platform::BigInt& coin) { UpdateMoneyCoin(-coin); }
    /// Empties the wallet; the label follows at the next change.
    void ResetSoul() { SaveMoney(0); }

    void SetPriceBeast(const BeastData& data);
    void CheckInteracBtnSpawn() const;
    void LockSpawnBeast(bool isLock);
    bool IsLockSpawn() const { return _lockSpawn; }
    void DisableBtnSpawn() const;
    void ShowQuickBuy(bool active) const;
    void OnClickSpawnBeast();
    void OnClickQuickBuy();

    // --- Counters, dots and buttons (ui_manager.cpp)

    void SetActiveAutoMerge(bool active, int total, bool showAds = false) const;
    void OnClickAutoMerge();
    void UpdateMoneyRuby() const;
    void UpdateMoneyMerge() const;
    static void AddMoneyMerge(int merge);
    /// Refreshes the medal count and the gems.
    void UpdateText() const;
    void OnUpdatePlayerName() const;

    void CheckNoticeBook() const;
    void CheckNoticeBoost() const;
    void CheckAscendNotice(bool show) const;
    static bool IsStarShopEarned();
    void ActiveShopStar() const;
    void ActiveStarShopWhenAscend() const { ActiveShopStar(); }
    void DeactiveShopStar() const;

    /// Opens the drawer, or closes it.
    void OnClickShowOption();
    bool IsDrawerOpen() const { return _isShowOption; }
    void ShowBattle();
    static void DeActiveScr();

    // --- Services (hud_services.cpp). Positions are in world units.

    /// The toast.
    void ShowNotify(const std::string& mgs) const;
    /// The pulse that opens and closes a plain popup; `cb` runs when it is over.
    static void ShowPopup(engine::Node& popup, Action cb = {});
    static void HidePopup(engine::Node& popup, Action cb = {});
    void ShowLoading(bool active) const;

    /// `index` is the battle cell's.
    void ShowTooltipBeastDPS(const platform::BigInt& dps, int index, engine::Vec2 pos) const;
    void HideTooltipBeastDPS() const;
    /// `showLeft` is for a cell in the left half, whose tooltip opens to the right.
    void ShowTipUnlockSlot(bool showLeft, int slot, engine::Vec2 pos) const;
    void HideTipUnlockSlot() const;
    /// What shows while the enemy's reward button is held.
    void SetEnemyTooltip(engine::Node& tooltip) { _tooltipEnemy = tooltip; }
    void OnClickTooltipEnemy() const;
    void OnUpTooltipEnemy() const;

    /// With every effect busy these two show nothing, but the merge or the gift completes all the same.
    void ShowEffectMerge(engine::Vec2 position, int lv, Action callback);
    void ShowGiftBeast(engine::Vec2 pos, int slot, int id);

    /// For the side menu: the drawer has opened or closed, and a dot in it has changed.
    engine::Signal<bool> drawerToggled;
    engine::Signal<> drawerNoticeChanged;
    /// Asked of the battle mode, for the dot on the battle button.
    std::function<bool()> hasChapterRewards = [] { return false; };

    bool isGameOver = false;
    /// The enemy is to be set up again when the player comes back from the map.
    bool shouldLoadEnemy = false;

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void FormatMoney(const platform::BigInt& money, bool ignore);
    void SaveMoney(const platform::BigInt& money);
    void CallBackBuyBeastDone();
    void EnQueueMerge(MergeEffect& effect);
    void EnQueueGiftBeast(GiftBeastFX& effect);
    void ConnectButtons();
    void OnClickUpgrade();
    void OnClickBoost();
    void OnClickBook();
    void OnClickShop();
    void OnClickAddSoul();
    void OnClickShopMerge();
    void OnClickAscend();
    void OnClickSetting();
    void RefreshBattleNotice() const;
    void BuildEffectPools();

    HudView _view;
    engine::Ref<engine::Node> _tooltipEnemy;
    std::deque<engine::Ref<MergeEffect>> _queueMerge;
    std::deque<engine::Ref<GiftBeastFX>> _queueGift;

    // Empty until first changed: the board may still be writing a new player's soul to the store.
    std::optional<platform::BigInt> _currentCoin;
    platform::BigInt _currentPriceBeast;
    bool _lockSpawn = false;
    bool _isShowOption = false;
};

/// Shows a toast if there is a HUD.
void Notify(const std::string& message);

/// The bars and buttons go on `layer`; the toast, the tooltips and the loading overlay on `overlay`.
UIManager& BuildHud(engine::Node& layer, engine::Node& overlay);

}  // namespace Pawlind
