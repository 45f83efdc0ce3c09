#pragma once

#include <string>

#include "core/theme/meters.h"

namespace Pawlind {

struct ProgressQuest;

/// The row of one quest or mission.
class DailyQuestItem : public engine::Behaviour {
public:
    struct View {
        engine::Ref<engine::Image> card;
        engine::Ref<engine::Image> IconQuest;
        engine::Ref<engine::Text> Descriptio;
        engine::Ref<theme::ProgressBar> SlidePercent;
        engine::Ref<UIButton> BtnGet;
        engine::Ref<engine::Node> Done;
    };

    explicit DailyQuestItem(View view) : _view(std::move(view)) {}

    /// Draws all of the row, whatever it showed before.
    void Show(const ProgressQuest& quest, int gems) const;
    theme::ProgressBar& Progress() const { return *_view.SlidePercent; }
    /// Takes taps only while there is something to claim.
    UIButton& BtnGet() const { return *_view.BtnGet; }

private:
    View _view;
};

/// What a claim button says. The blanks leave room for the gem's picture.
std::string CollectText(int gems);

}  // namespace Pawlind
