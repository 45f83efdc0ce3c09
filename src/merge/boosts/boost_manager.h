#pragma once

#include <functional>
#include <list>
#include <optional>
#include <variant>

#include "core/tables/boost_tables.h"
#include "engine/scene/per_game.h"
#include "engine/scene/signal.h"
#include "engine/scene/template.h"
#include "merge/boosts/boost_rules.h"
#include "platform/big_int.h"

namespace Pawlind {

class BoostNotify;

/// Runs every timed boost of the board, paid or free, and pays the instant ones. On its first frame it
/// brings back all that were still running when the game was left: nobody else needs to.
class BoostManager : public engine::Behaviour, public engine::Instanced<BoostManager> {
public:
    /// A running boost.
    struct BoostAction {
        std::variant<BOOST, FREEBOOST> kind;
        BoostEffect effect;
        /// Seconds left. A float could not take one frame off a boost that lasts for days.
        double TimeRemanin = 0;
        /// Null for a free boost.
        const BoostData* Data = nullptr;
        engine::Ref<BoostNotify> Noty;
    };

    struct View {
        engine::Template icon;
        engine::Ref<engine::Node> icons;
    };

    /// In place of a time: as long as the boost's record says.
    static constexpr float kTableTime = -1;

    explicit BoostManager(View view) : _view(std::move(view)) {}

    /// These two start a boost, or add the time to one of that kind that is running. A kind that pays soul
    /// at once pays `soul` where it is given: the amount that the buyer was shown.
    void AddBoost(BOOST boost, float time = kTableTime, const std::optional<platform::BigInt>& soul = {});
    /// `lv` is the boost's strength: levels, a percentage or a multiplier.
    void AddFreeBoost(FREEBOOST boostType, int time, int lv);
    /// Ends a free boost now and runs `cb`; does neither if none of that kind runs.
    void ForceStopBoostFree(FREEBOOST kind, const std::function<void()>& cb = {});

    static const BoostData* Boost(BOOST boost);
    /// The soul that a soul boost pays at once, reckoned on the whole board's damage now; 0 for the rest.
    static platform::BigInt SoulOf(BOOST boost);
    /// Null while no such boost runs. Do not keep the pointer.
    const BoostAction* GetBoostActive(BOOST boost) const;
    const BoostAction* GetFreeBoostActive(FREEBOOST boost) const;

    static void OnBoostMedalMerge(int medals);
    static void OnBoostAddGem(int gems);
    static void OnBoostSoul(const platform::BigInt& soul);

    /// A boost was started, extended or brought back: countdowns should read their end times again.
    engine::Signal<> boostsChanged;

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    using Running = std::list<BoostAction>;

    void Start(BOOST boost, double seconds);
    void StartFree(FREEBOOST kind, double seconds, int value);
    void Begin(Running& table, BoostAction action, const std::string& icon, const std::string& description);
    void StopBoost(Running& table, Running::iterator entry);
    void CountDown(Running& table);
    void Apply(BoostEffect::Target target) const;
    void RestoreFreeSlots();
    void RestorePaidBoosts();

    View _view;
    Running _dictionBoost;
    Running _freeBoost;
};

/// The manager, with the countdown icons beside the enemy.
BoostManager& BuildBoostManager(engine::Node& hud);

}  // namespace Pawlind
