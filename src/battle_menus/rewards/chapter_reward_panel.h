/*
 * Declares the panel that pages through the open chapters and claims their milestones. Its only
 * state of its own is the chapter number; progress is looked up anew for each drawing and each
 * claim, so Init can be called at any time to refresh the panel.
 */
#pragma once

#include "core/theme/meters.h"
#include "engine/scene/node.h"

namespace battle {

class PanelReceive2;

/// The next star milestone of each open chapter, and its claim.
class ChapterRewardPanel : public engine::Behaviour {
public:
    struct View {
        engine::Ref<PanelReceive2> panelReceive2;
        engine::Ref<engine::Text> titleTxt;
        engine::Ref<engine::Image> island;
        engine::Ref<Pawlind::theme::ProgressBar> stars;
        engine::Ref<engine::Node> rewardParent;
        engine::Ref<Pawlind::UIButton> claimBtn;
        engine::Ref<engine::Node> doneClaimImg;
        engine::Ref<Pawlind::UIButton> prevBtn;
        engine::Ref<Pawlind::UIButton> nextBtn;
        engine::Ref<Pawlind::UIButton> close;
    };

    explicit ChapterRewardPanel(View view) : _view(std::move(view)) {}

    void OnCreate() override;
    void OnShow() override;

private:
    void Init() const;
    void NextChapter();
    void PrevChapter();
    void EndOnClickReceiveShopTut() const { Init(); }
    void OnClickClaimBtn() const;

    View _view;
    // Counts from 1, while the island pictures count from 0. OnShow resets it to the last open
    // chapter.
    int _currentChapter = 1;
};

/// Hidden at first.
ChapterRewardPanel& BuildChapterRewardPanel(engine::Node& parent, PanelReceive2& reveal);

}  // namespace battle
