#pragma once

#include <optional>

#include "battle/data/records.h"
#include "core/theme/meters.h"
#include "engine/scene/template.h"

namespace battle {

/// One row of the stage list.
class StageItemView : public engine::Behaviour {
public:
    struct View {
        /// All of a row that shows a stage.
        engine::Ref<engine::Image> bg;
        engine::Ref<engine::Text> stageTxt;
        engine::Ref<Pawlind::theme::StarRow> stars;
        engine::Ref<engine::Text> soulTxt;
        engine::Ref<engine::Text> gemTxt;
        engine::Ref<engine::Node> gemPart;
        engine::Ref<Pawlind::UIButton> battleBtn;
        engine::Ref<Pawlind::UIButton> sweepBtn;
        engine::Ref<Pawlind::UIButton> infoBtn;
        engine::Ref<Pawlind::UIButton> nextChapter;
    };

    explicit StageItemView(View view) : _view(std::move(view)) {}

    static engine::Template Pref();

    const View& Widgets() const { return _view; }
    /// With no stage, the row is only a button to the next chapter.
    void SetUp(const std::optional<StageModel>& model);
    void UpdateData(int sweepAmount) const;

    StageModel stageModel;

private:
    View _view;
};

}  // namespace battle
