/*
 * Provides the HUD's shared services to the rest of the game: toasts, popups, the loading cover,
 * tooltips, and the merge and gift effects. The effects come from two pools that BuildEffectPools
 * fills; a show call takes one out, and the effect's callback puts it back. When a pool is empty
 * the picture is skipped, but the action tied to it still happens after a matching delay.
 */
#include "core/economy/utils.h"
#include "core/screens/screen_manager.h"
#include "core/theme/motions.h"
#include "engine/motion/animator.h"
#include "engine/render/text.h"
#include "merge/board/game_manager.h"
#include "merge/effects/gift_beast_fx.h"
#include "merge/effects/merge_effect.h"
#include "merge/hud/ui_manager.h"
#include "merge/main_plan.h"
#include "platform/format.h"

namespace Pawlind {

using engine::Node;
using engine::Vec2;

namespace {

// The size of each pool, and so the most effects of one kind that can play at once.
constexpr int kPooledEffects = 20;
constexpr int kLeftBattleCells = 3;
// A tooltip's tail stands this far from its corner, and its tip this far over the cell's centre.
constexpr float kTailInset = 70;
constexpr float kTipLift = 70;

template <class Effect>
void ReturnToPool(std::deque<engine::Ref<Effect>>& pool, Effect& effect) {
    effect.GetNode().SetActive(false);
    // An effect already in the pool isn't added again. A second entry would let two callers take
    // the same effect and overwrite each other's.
    if (std::find(pool.begin(), pool.end(), &effect) == pool.end()) pool.emplace_back(effect);
}

template <class Effect>
Effect& TakeFromPool(std::deque<engine::Ref<Effect>>& pool) {
    // The pool must not be empty, as front() on an empty deque is undefined. Both callers check
    // first.
    Effect& effect = *pool.front();
    pool.pop_front();
    effect.GetNode().SetActive(true);
    return effect;
}

void ShowBubble(const HudView::Bubble& tip, bool opensRight, Vec2 position, const std::string& text) {
    Node& bubble = *tip.root->Find("bubble");
    Node& tail = *bubble.Find("tail");
    // The bubble moves one way and its tail, a child of it, the same distance back, so the tail
    // stays over the anchor point. A bubble 320 wide that opens right moves by 160 - 70 = 90 and
    // its tail by -90.
    const float shift = (bubble.Size().x / 2 - kTailInset) * (opensRight ? 1.F : -1.F);
    bubble.SetAnchoredPosition({shift, bubble.AnchoredPosition().y});
    tail.SetAnchoredPosition({-shift, tail.AnchoredPosition().y});
    tip.text->SetText(text);
    // The position is in world units while the lift is in canvas units, hence the division.
    tip.root->SetPosition(position + Vec2{0, kTipLift / engine::kCanvasUnitsPerWorldUnit}).SetActive(true);
}

}  // namespace

// Can be called from anywhere; without a HUD the message is dropped.
void Notify(const std::string& message) {
    if (const UIManager* hud = UIManager::Instance()) hud->ShowNotify(message);
}

void UIManager::ShowNotify(const std::string& mgs) const {
    const ScreenManager* screens = ScreenManager::Instance();
    const BaseScreen* screen = screens ? screens->Top() : nullptr;
    // The top screen may name its own toast height, so that the message suits its layout. With no
    // screen, or one that gives no height, the default applies.
    const float height = screen ? screen->ToastHeight().value_or(MainPlan::kToast) : MainPlan::kToast;
    _view.toast->GetNode().SetAnchoredPosition({0, height});
    _view.toastText->SetText(mgs);
    _view.toast->Play("show");
}

void UIManager::ShowPopup(Node& popup, Action cb) {
    theme::ShowWithPulse(popup, std::move(cb));
}

void UIManager::HidePopup(Node& popup, Action cb) {
    theme::HideWithPulse(popup, std::move(cb));
}

void UIManager::ShowLoading(bool active) const {
    _view.loading->SetActive(active);
}

void UIManager::ShowTooltipBeastDPS(const platform::BigInt& dps, int index, Vec2 pos) const {
    // Cells 0 to 2 open their tip to the right and later ones to the left.
    ShowBubble(_view.damageTip, index < kLeftBattleCells, pos, "DPS:" + Utils::FormatNumber(dps));
}

void UIManager::HideTooltipBeastDPS() const {
    _view.damageTip.root->SetActive(false);
}

void UIManager::ShowTipUnlockSlot(bool showLeft, int slot, Vec2 pos) const {
    ShowBubble(_view.unlockTip, showLeft, pos, platform::Format("You need unlock slot {0} before", slot));
}

void UIManager::HideTipUnlockSlot() const {
    _view.unlockTip.root->SetActive(false);
}

void UIManager::OnClickTooltipEnemy() const {
    if (_tooltipEnemy) _tooltipEnemy->SetActive(true);
}

void UIManager::OnUpTooltipEnemy() const {
    if (_tooltipEnemy) _tooltipEnemy->SetActive(false);
}

void UIManager::BuildEffectPools() {
    const engine::Template mergeTemplate = MergeEffectTemplate();
    const engine::Template giftTemplate = GiftBeastTemplate();
    for (int i = 0; i < kPooledEffects; ++i) {
        auto& merge = *engine::Instantiate(mergeTemplate, *_view.effects).Get<MergeEffect>();
        // The callback is set before the effect goes into the pool, so one that is taken out can
        // always find its way back. Queueing also deactivates the new instance.
        merge.SetTakePool([this](MergeEffect& idle) { EnQueueMerge(idle); });
        EnQueueMerge(merge);

        auto& gift = *engine::Instantiate(giftTemplate, *_view.effects).Get<GiftBeastFX>();
        gift.SetEvent([this](GiftBeastFX& idle) { EnQueueGiftBeast(idle); });
        EnQueueGiftBeast(gift);
    }
}

void UIManager::EnQueueMerge(MergeEffect& effect) {
    ReturnToPool(_queueMerge, effect);
}

void UIManager::EnQueueGiftBeast(GiftBeastFX& effect) {
    ReturnToPool(_queueGift, effect);
}

void UIManager::ShowEffectMerge(Vec2 position, int lv, Action callback) {
    if (_queueMerge.empty()) {
        // The caller's callback may carry on the merge, so it runs even without a burst, after the
        // time a burst would have taken.
        if (callback) After(MergeEffect::kBurstSeconds, std::move(callback));
        return;
    }
    MergeEffect& effect = TakeFromPool(_queueMerge);
    effect.GetNode().SetPosition(position);
    effect.ShowEffectMerge(lv, std::move(callback));
}

void UIManager::ShowGiftBeast(Vec2 pos, int slot, int id) {
    if (_queueGift.empty()) {
        // Here the timer spawns the cat itself, so a gift isn't lost for want of an effect. Slot
        // and id are captured by value because the call has returned by then.
        After(GiftBeastFX::kLandSeconds, [slot, id] { GameManager::Instance()->SpawnBeastAtSlot(id, slot); });
        return;
    }
    TakeFromPool(_queueGift).SetData(slot, id, pos);
}

}  // namespace Pawlind
