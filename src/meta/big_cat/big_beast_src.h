#pragma once

#include "core/screens/base_screen.h"
#include "core/theme/ui_button.h"

namespace Pawlind {

/// Offers, for a video, a cat up to four levels above the one that the egg hatches.
class BigBeastSrc : public BaseScreen {
public:
    struct CatCard {
        engine::Ref<engine::Figure> cat;
        engine::Ref<engine::Text> level;
        engine::Ref<engine::Text> dps;
    };
    struct View {
        CatCard current;
        CatCard offered;
        engine::Ref<UIButton> watchVideo;
        engine::Ref<UIButton> close;
    };

    explicit BigBeastSrc(View view) : BaseScreen(SCREEN::BIG_BEAST), _view(std::move(view)) {}

    void OnCreate() override;
    void OnShow() override { ShowPopupBigBeast(); }
    void OnHide() override;

private:
    void ShowPopupBigBeast();
    void ShowCat(const CatCard& card, int id);
    void WatchAdsBigBeast(int lv);
    void OnClickClose();

    View _view;
    int _offeredCat = 0;
};

/// The screen, and its button beside the enemy.
BigBeastSrc& BuildBigCatOffer(engine::Node& screens);

}  // namespace Pawlind
