#pragma once

#include <array>

#include "engine/scene/per_game.h"
#include "merge/free_boosts/button_boost.h"
#include "merge/free_boosts/free_boost_popup.h"

namespace Pawlind {

class FreeBoostTutorial;

/// Every three minutes puts a free boost on offer in one of two slots beside the enemy, and grants it when
/// the player takes it. Its node holds the slots: hide it to keep the offers away.
class FreeBoostCtrl : public engine::Behaviour, public engine::Instanced<FreeBoostCtrl> {
public:
    struct SlotView {
        engine::Ref<engine::Node> root;
        engine::Ref<UIButton> button;
        engine::Ref<ButtonBoost> life;
        engine::Ref<engine::Image> normal;
        engine::Ref<engine::Image> blink;
    };

    struct View {
        std::array<SlotView, BoostFreeData::kSlots> slots;
        engine::Ref<FreeBoostPopup> popup;
        engine::Ref<FreeBoostTutorial> tutorial;
    };

    explicit FreeBoostCtrl(View view) : _view(std::move(view)) {}

    /// Opens the offer of slot 1 or 2.
    void ShowPopup(int btnIndex);
    /// Offers more of what was just taken, for a video.
    void ShowLargeOffer();
    /// The popup has come to rest. Offers are granted at the tap, so nothing is left to run then.
    void DelayAction(const std::function<void()>& /*action*/) const {}

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    const SlotView& Slot(int index) const { return _view.slots.at(static_cast<std::size_t>(index - 1)); }
    const BoostFree*& OfferIn(int index) { return _offers.at(static_cast<std::size_t>(index - 1)); }

    void Restore(int index);
    void MakeOffer();
    void Place(int index, const BoostFree& offer);
    void TeachIfDue();

    void OnClickOkFree();
    void OnClickOkAds();
    void OnClickCancelFree();
    void OnClickCancelAds() { OnClickCancelFree(); }
    void Grant();
    void GrantLarge();

    View _view;
    // Each slot's latest offer; it stays when the button has gone.
    std::array<const BoostFree*, BoostFreeData::kSlots> _offers{};
    // The slot whose popup was opened last, and what was drawn for it.
    int _boostIndex = 1;
    BoostFreeData _draw;
    float _timeCount = 0;
    bool _hasTutorial = false;
};

/// Passes the end of the offer popup's animation on to the controller.
class FreeBoostPopupAnim : public engine::Behaviour {
public:
    void Action() const { FreeBoostCtrl::Instance()->DelayAction(cb); }

    std::function<void()> cb;
};

/// The slots go on `hud`, the offer on `popups` and the first offer's lesson on `lessons`.
FreeBoostCtrl& BuildFreeBoosts(engine::Node& hud, engine::Node& popups, engine::Node& lessons);

}  // namespace Pawlind
