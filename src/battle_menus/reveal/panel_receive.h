#pragma once

#include <array>
#include <vector>

#include "battle/data/records.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace Pawlind::theme {
class ProgressBar;
}

namespace battle {

class MonsterFade;

/// Shows rewards one tap at a time, on two cards that take turns. It only shows: they are granted before.
class RewardReveal : public engine::Behaviour {
public:
    /// The animator's state that brings in each card.
    static constexpr std::array<const char*, 2> kCardStates{"Receive1In", "Receive2In"};

    struct View {
        std::array<engine::Ref<MonsterFade>, 2> monsterFades;
        engine::Ref<engine::Animator> anim;
        /// Holds all that only a beast's medals show: the header, `namePart`, the rarity and the bar.
        engine::Ref<engine::Node> beastBlock;
        engine::Ref<engine::Node> namePart;
        engine::Ref<engine::Text> nameTxt;
        engine::Ref<engine::Text> amountTxt;
        engine::Ref<engine::Node> rarityParent;
        engine::Ref<engine::Text> rarityTxt;
        engine::Ref<Pawlind::theme::ProgressBar> processSlider;
        /// The name of any other reward.
        engine::Ref<engine::Node> namePart2;
        engine::Ref<engine::Text> nameTxt2;
        engine::Ref<engine::Text> amountTxt2;
    };

    explicit RewardReveal(View view) : _view(std::move(view)) {}

    const View& Widgets() const { return _view; }
    /// At five stars, more than any reward holds.
    static int GetNeedMedalNextStar(int star);

    // The events of the two cards' animations. One that has come in hides the other.
    void Top1In() const;
    void Top2In() const;
    void Top1Out() const {}
    void Top2Out() const {}

    /// A tap anywhere.
    virtual void OnClick() = 0;

protected:
    /// With no rewards, a sample is shown.
    void Start(std::vector<RewardModel> models);
    /// Shows the next reward; after the last it hides the panel and gives false.
    bool Advance();

private:
    /// Whether the cards spell their amounts out.
    virtual bool ShowsFullDigits() const = 0;
    /// The medals that the bar measures against the next star.
    virtual BigInt MedalsOnBar(const RewardModel& reward) const = 0;

    void SetUp() const;
    void DescribeBeast(const RewardModel& reward) const;
    void DescribeOther(const RewardModel& reward) const;

    View _view;
    std::vector<RewardModel> _rewardModels;
    std::size_t _current = 0;
};

/// The reveal of chests and milestones. Every tap posts OnClickReceiveShopTut, the last one after
/// EndOnClickReceiveShopTut.
class PanelReceive2 : public RewardReveal {
public:
    using RewardReveal::RewardReveal;

    /// Shows the panel, at its first reward.
    void Init(std::vector<RewardModel> models);
    void OnClick() override;

private:
    bool ShowsFullDigits() const override { return false; }
    BigInt MedalsOnBar(const RewardModel& reward) const override;
};

/// A reveal that plays the sample whenever it is shown, and tells nobody.
class PanelReceive : public RewardReveal {
public:
    using RewardReveal::RewardReveal;

    /// These two set what the first card's beast keeps doing.
    void Attack() const;
    void Idle() const;

    void OnClick() override { Advance(); }
    void OnShow() override { Start({}); }

private:
    bool ShowsFullDigits() const override { return true; }
    BigInt MedalsOnBar(const RewardModel& reward) const override { return reward.amount; }
};

/// Both start hidden.
PanelReceive2& BuildPanelReceive2(engine::Node& parent);
PanelReceive& BuildPanelReceive(engine::Node& parent);

}  // namespace battle
