#pragma once

#include "merge/board/game_manager.h"
#include "merge/tutorial/spotlight.h"
#include "merge/tutorial/typewriter.h"

namespace Pawlind {

/// What the first tutorial points at or hides outside the board.
struct TutorialTargets {
    engine::Ref<engine::Node> buy;
    engine::Ref<engine::Node> boostButton;
    engine::Ref<engine::Node> freeBoostSlots;
    /// In the boost shop.
    engine::Ref<engine::Node> damageBoost;
    engine::Ref<engine::Node> closeShop;
};

/// Teaches a new player to buy cats, merge them, send one to battle, merge again and start a boost.
class Tutorial : public engine::Behaviour {
public:
    struct View {
        engine::Ref<engine::Node> dimmer;
        engine::Ref<Typewriter> message;
        engine::Ref<engine::Node> tapHand;
        engine::Ref<engine::Node> dragHand;
        engine::Ref<Spotlight> spotlight;
        TutorialTargets targets;
    };

    /// Under the board's effects, so that the merge which is being taught shows in full.
    static constexpr int kDimmerOrder = 4;
    static constexpr int kLiftedOrder = 6;
    static constexpr int kMessageOrder = 20;

    explicit Tutorial(View view) : _view(std::move(view)) {}

    void OnCreate() override;
    void OnFrame() override;

private:
    // What the player is being waited for to do.
    enum class Task { None, Buy, Merge, SendToBattle };

    void Say(const char* message, void (Tutorial::*next)());
    void SetTask(Task task);
    void AimHand();

    // The welcome, and buying two cats.
    void Step1();
    void Step2();
    void Step3();
    // Merging them.
    void Step4();
    void OnTutMerge() { SetTask(Task::Merge); }
    // The battle row, what its soul is for, and a gift to merge again.
    void Step5();
    void ExplainSoul();
    void Step6();
    void Step7();
    void EndLessons();
    // The boost shop.
    void Step8();
    void Step9();
    void Step10();
    void OnClickFakeBoost();
    void OnClickFakeDPS();
    void OnClickFakeClose() const;

    View _view;
    Task _task = Task::None;
    // The cells that the hand drags between.
    std::pair<const BeastItem*, const BeastItem*> _way;
    bool _mergeExplained = false;
    bool _battleJoined = false;
};

/// It starts by itself on the very first run, and is gone on every other.
void BuildTutorial(engine::Node& layer, GameManager& board, const TutorialTargets& targets);

}  // namespace Pawlind
