/*
 * Draws and pays the prize, then plays a spin that ends on it. DrawPrize() comes first and leaves
 * the won cell in `_cacheIndexReward`; OnShow() fills the cells and the reward popup from the same
 * stored level, and Spin() steers to that cell. An idle light circles the wheel until the spin
 * button stops it. Spinning to the end and closing the wheel both lead to the reward popup.
 */
#include "meta/ascend/ascend_wheel_scr.h"

#include "core/economy/utils.h"
#include "engine/motion/animator.h"
#include "engine/render/text.h"
#include "merge/boosts/boost_manager.h"
#include "merge/hud/ui_manager.h"
#include "meta/ascend/ascend_scr.h"
#include "platform/random.h"

namespace Pawlind {

using AscendRules::kWheelCells;
using AscendRules::kWinnableCells;
using AscendRules::Pays;
using engine::Seconds;

namespace {

constexpr float kChaseStepSeconds = 0.1F;
constexpr float kSpinStepSeconds = 0.05F;
constexpr float kBlinkSeconds = 1.3F;
constexpr float kCloseSeconds = 0.4F;
constexpr int kMostTurns = 3;
// The cells lit behind the head of the trail.
constexpr int kTrail = 4;

void Pay(const AscendRules::WheelPrize& prize) {
    switch (prize.pays) {
        case Pays::Soul:
            return UIManager::Instance()->UpdateMoneyCoin(prize.amount);
        case Pays::Stars:
            return UIManager::AddMoneyMerge(prize.amount.ToInt());
        case Pays::Gems:
            return Utils::AddRubyCoin(prize.amount.ToInt());
        case Pays::Medals:
            return BoostManager::OnBoostMedalMerge(prize.amount.ToInt());
        case Pays::Nothing:
            return;
    }
}

}  // namespace

void AscendWheelScr::OnCreate() {
    _view.spin->clicked.Connect(*this, &AscendWheelScr::OnClickWheel);
    _view.close->clicked.Connect(*this, &AscendWheelScr::OnClickHidePopup);
    for (const auto& cell : _view.cells) {
        cell->showToolTip.Connect(*this, [this](const std::string& des) { ShowToolTip(des); });
        cell->hideTooltip.Connect(*this, [this] { CloseToolTip(); });
    }
    _introWheel = StartRoutine(IdleChase());
}

void AscendWheelScr::DrawPrize() {
    // The upper bound is exclusive, so the six winnable cells give draws 0 to 5.
    const int draw = platform::RandomInt(0, static_cast<int>(kWinnableCells.size()));
    _cacheIndexReward = kWinnableCells.at(static_cast<std::size_t>(draw));
    Pay(AscendRules::WheelPrizes(AscendRules::LastLevel(0)).at(static_cast<std::size_t>(_cacheIndexReward)));
}

void AscendWheelScr::OnShow() {
    _view.spin->SetInteractable(true);
    // The same call as in DrawPrize(), so the cells show the list from which the prize was paid.
    const auto prizes = AscendRules::WheelPrizes(AscendRules::LastLevel(0));
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        _view.cells[i]->ResetState();
        _view.cells[i]->SetPrize(prizes.at(i));
    }
    _view.reward->SetPrize(prizes.at(static_cast<std::size_t>(_cacheIndexReward)));
    _view.animator->Play(AscendScr::kShowState);
}

void AscendWheelScr::OnClickWheel() {
    if (_closing.IsRunning()) return;
    _view.spin->SetInteractable(false);
    // Without this the idle chase would go on lighting and resetting cells during the spin.
    _introWheel.Stop();
    StartRoutine(Spin());
}

void AscendWheelScr::OnClickHidePopup() {
    if (_closing.IsRunning()) return;
    _view.animator->Play(AscendScr::kHideState);
    _closing = After(kCloseSeconds, [this] {
        // The prize is already paid, so closing without a spin still shows it.
        _view.reward->GetNode().SetActive(true);
        GetNode().SetActive(false);
    });
}

void AscendWheelScr::ShowToolTip(const std::string& des) const {
    _view.tooltipText->SetText(des);
    _view.tooltip->SetActive(true);
}

void AscendWheelScr::CloseToolTip() const {
    _view.tooltip->SetActive(false);
}

AscendRewardItem& AscendWheelScr::Cell(int index) const {
    // The remainder of a negative number is negative or zero in C++, hence the second step: -1
    // becomes 15, and 35 becomes 3.
    return *_view.cells.at(static_cast<std::size_t>((index % kWheelCells + kWheelCells) % kWheelCells));
}

void AscendWheelScr::LightTrail(int head) const {
    for (int behind = 0; behind < kWheelCells; ++behind) {
        const auto fade = static_cast<float>(behind);
        // The second test keeps the trail from reaching back past the start: at head 2 the cells
        // 2, 1 and 0 are lit, but not 15 and 14.
        if (behind <= kTrail && behind <= head) {
            Cell(head - behind).Light(1 - 0.25F * fade, 1 - 0.1F * fade);
        } else {
            Cell(head - behind).ResetState();
        }
    }
}

engine::Routine AscendWheelScr::IdleChase() {
    for (int lit = 0;; lit = (lit + 1) % kWheelCells) {
        Cell(lit).Light(0, 1);
        Cell(lit - 1).ResetState();
        co_await Seconds(kChaseStepSeconds);
    }
}

engine::Routine AscendWheelScr::Spin() {
    // Whole turns do not change the cell: cell 6 with two turns gives 38, which Cell() brings back
    // to 6.
    const int target = _cacheIndexReward + platform::RandomInt(1, kMostTurns + 1) * kWheelCells;
    for (int step = 0; step <= target; ++step) {
        LightTrail(step);
        co_await Seconds(kSpinStepSeconds);
    }
    // The tail goes out from its far end, leaving the head.
    for (int behind = kTrail; behind > 0; --behind) {
        Cell(target - behind).ResetState();
        co_await Seconds(kSpinStepSeconds);
    }
    Cell(target).SetSelected();
    co_await Seconds(kBlinkSeconds);
    _view.reward->GetNode().SetActive(true);
}

}  // namespace Pawlind
