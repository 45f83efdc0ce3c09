#pragma once

#include "core/screens/base_screen.h"
#include "core/theme/ui_button.h"
#include "engine/scene/per_game.h"
#include "platform/big_int.h"

namespace Pawlind {

/// Celebrates a cat that the player has never had before, and pays soul and gems for it.
class NewBeastScr : public BaseScreen, public engine::Instanced<NewBeastScr> {
public:
    struct View {
        engine::Ref<engine::Text> level;
        engine::Ref<engine::Text> name;
        engine::Ref<engine::Text> damage;
        engine::Ref<engine::Text> rewardSoul;
        engine::Ref<engine::Text> rewardGem;
        engine::Ref<engine::Figure> oldBeast1;
        engine::Ref<engine::Figure> oldBeast2;
        engine::Ref<engine::Figure> currentBeast;
        engine::Ref<engine::Figure> nextBeast;
        /// Holds `nextBeast`; the last cat has none.
        engine::Ref<engine::Node> nextCard;
        engine::Ref<engine::Animator> reveal;
        engine::Ref<UIButton> yay;
        engine::Ref<UIButton> close;
        engine::Ref<UIButton> x2;
    };

    static constexpr char kMergeTrigger[] = "merge";

    explicit NewBeastScr(View view) : BaseScreen(SCREEN::NEW_BEAST), _view(std::move(view)) {}

    void OnClickClose();
    void OnClickX2();

    /// For the battle mode's tutorial: the world has been reached, and the last popup has closed.
    engine::Signal<> worldButtonEarned;

    void OnCreate() override;
    void OnShow() override;

private:
    void Reveal();
    void ShowCat() const;
    void Announce() const;
    void ActiveYay() const;
    void ShowTut();
    void Reward() { Pay(_gemReward, _soulReward); }
    void Pay(int gems, const platform::BigInt& soul);

    View _view;
    int _currentBeast = 0;
    int _gemReward = 0;
    platform::BigInt _soulReward;
    bool _hasReward = true;
    bool _worldEarned = false;
};

NewBeastScr& BuildNewBeastScr(engine::Node& screens);

}  // namespace Pawlind
