#pragma once

#include "battle/rules/tally.h"
#include "core/theme/meters.h"
#include "engine/scene/template.h"

namespace battle {

/// One row of the tally: a beast with a bar of the damage it dealt, or took.
class BeastInfoItemView : public engine::Behaviour {
public:
    struct View {
        engine::Ref<engine::Image> image;
        engine::Ref<engine::Node> iconDie;
        engine::Ref<engine::Text> beastName;
        engine::Ref<engine::Text> value;
        engine::Ref<Pawlind::theme::ProgressBar> slider;
    };

    explicit BeastInfoItemView(View view) : _view(std::move(view)) {}

    /// The bar is full at `maxDmg`.
    void SetUp(const BeastInfoItem& row, const BigInt& maxDmg, bool showDamage) const;

private:
    View _view;
};

/// A ranking of one side's beasts in pooled rows: the live list, a result's best, or the statistics.
class BeastScrollView : public engine::Behaviour {
public:
    BeastScrollView(Team team, engine::Vec2 rowSize);

    /// Lists the `limit` beasts that dealt the most damage, or else took the most.
    void Sort(const Tally& tally, bool showDamage = true, std::size_t limit = SIZE_MAX) const;
    void RemoveItemViews() const;

private:
    Team _team;
    engine::Template _pref;
};

struct RankingOptions {
    Team team = Team::My;
    engine::Vec2 rowSize;
    int slots = 0;  // Faint places for this many rows show where there are none.
    int columns = 1;
    float spacing = 6;
};

/// A ranking whose rows hang down from `top`, the middle of its upper edge.
BeastScrollView& AddRanking(engine::Node& parent, std::string name, engine::Vec2 top,
                            const RankingOptions& options);

}  // namespace battle
