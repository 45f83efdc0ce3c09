#pragma once

#include <vector>

#include "core/theme/ui_button.h"
#include "engine/scene/per_game.h"

namespace Pawlind {

class CongratPanel;
class ItemDaily;

/// The popup of the thirty-day login calendar, which pays one day's reward a day.
class DailyRewardScr : public engine::Behaviour, public engine::Instanced<DailyRewardScr> {
public:
    static constexpr char kAppearState[] = "appear";
    static constexpr char kHideState[] = "hide";

    struct Tooltip {
        engine::Ref<engine::Node> root;
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Text> name;
        engine::Ref<engine::Text> description;
    };

    struct View {
        engine::Ref<engine::Animator> animator;
        engine::Ref<UIButton> close;
        std::vector<engine::Ref<ItemDaily>> cells;
        Tooltip tooltip;
        engine::Ref<CongratPanel> congrat;
        /// On the side menu's entry.
        engine::Ref<engine::Node> noticeDaily;
    };

    explicit DailyRewardScr(View view) : _view(std::move(view)) {}

    /// A new day's reward waits: lights the dots and opens the popup.
    void AnnounceReward();

    void OnCreate() override;
    void OnShow() override { SetUp(); }
    void OnHide() override;

private:
    void SetUp();
    void UpdateValue() const;
    void SetNotice(bool lit) const;
    void OnClickReward(const ItemDaily& cell) const;
    void OnClickTooltip(const ItemDaily& cell) const;
    void OnClickCloseToolTip() const;
    void OnClickClose();
    engine::Routine IEHideMe();

    View _view;
    engine::RoutineHandle _closing;
};

/// `opener` is the side menu's entry, which gets the calendar's dot.
DailyRewardScr& BuildCalendar(engine::Node& popups, UIButton& opener);

}  // namespace Pawlind
