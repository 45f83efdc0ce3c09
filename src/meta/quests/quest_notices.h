#pragma once

#include "core/theme/palette.h"
#include "engine/scene/behaviour.h"

namespace Pawlind {

struct ProgressQuest;

/// How quests and missions call for attention: the banner, and the dots that lead from the side menu to a
/// tab.
class QuestNotices : public engine::Behaviour {
public:
    static constexpr char kBannerState[] = "noticeQuest-Show";

    struct View {
        engine::Ref<engine::Animator> banner;
        engine::Ref<engine::Text> title;
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Node> openerDot;
        engine::Ref<engine::Node> dailyDot;
        engine::Ref<engine::Node> missionDot;
    };

    explicit QuestNotices(View view) : _view(std::move(view)) {}

    /// Shows the banner for one that can be claimed, unless it has had it. True when it did.
    bool Announce(ProgressQuest& quest) const;
    void SetDailyDot(bool lit) const { SetDot(*_view.dailyDot, lit); }
    void SetMissionDot(bool lit) const { SetDot(*_view.missionDot, lit); }

private:
    void SetDot(engine::Node& dot, bool lit) const;

    View _view;
};

}  // namespace Pawlind
