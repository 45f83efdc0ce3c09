/*
 * Keeps the paid and the free timed boosts in two lists, counts them down each frame and tells the
 * board what those on one target come to. AddBoost and AddFreeBoost go through Start and StartFree
 * to Begin, which lengthens a running entry or makes a new one with its icon; CountDown and
 * ForceStopBoostFree end an entry through StopBoost. A new entry and an ended one both lead to
 * Apply, which reads both lists, so the list must be up to date before that call. Paid end times
 * are stored as absolute seconds, and OnFirstFrame turns them and the free slots back into running
 * boosts.
 */
#include "merge/boosts/boost_manager.h"

#include <algorithm>

#include "core/defs/config.h"
#include "core/defs/enum_names.h"
#include "core/defs/string_define.h"
#include "core/economy/utils.h"
#include "core/events/game_events.h"
#include "core/store/player_prefs_helper.h"
#include "core/tables/game_assets.h"
#include "merge/board/game_manager.h"
#include "merge/boosts/boost_notify.h"
#include "merge/free_boosts/boost_free_data.h"
#include "merge/hud/ui_manager.h"
#include "merge/merge_signals.h"
#include "platform/log.h"
#include "platform/numbers.h"

namespace Pawlind {

using platform::Saturate;
using Target = BoostEffect::Target;

namespace {

// What a paid boost's stored countdown reads once it has ended.
constexpr float kEnded = -99;

// The kind is wrapped in the variant so that a BOOST and a FREEBOOST with the same number never
// match. Gives the table's end() if no such boost runs.
template <class Table, class Kind>
auto Find(Table& table, Kind kind) {
    return std::ranges::find(table, std::variant<BOOST, FREEBOOST>(kind), &BoostManager::BoostAction::kind);
}

std::string EndTimeKey(BOOST boost) {
    return StringDefine::Key(StringDefine::BOOST_TIME_UP, boost);
}

// Moves the stored end time on, from where it stands for a running boost and from now for a new one.
void StoreEndTime(BOOST boost, double seconds, bool running) {
    // With a stored end of 1000, a clock at 900 and 600 seconds to add, a running boost ends at
    // 1600 and a new one at 1500.
    const std::int64_t now = TimeUtil::TimeStampSecond();
    const std::int64_t from = running ? PlayerPrefsHelper::GetInt64(EndTimeKey(boost), now) : now;
    PlayerPrefsHelper::SetInt64(EndTimeKey(boost),
                                platform::SaturatingAdd(from, Saturate<std::int64_t>(seconds)));
}

// Zero or negative once the end time has passed, which the restoring methods take as over.
int SecondsUntil(std::int64_t endTime) {
    return Saturate<int>(platform::SaturatingSubtract(endTime, TimeUtil::TimeStampSecond()));
}

// For kinds without a timed effect. A kind with no medals counts as a soul boost, and SoulOf
// reckons the amount if the caller gave none.
void PayAtOnce(BOOST boost, const std::optional<platform::BigInt>& soul) {
    if (const int medals = BoostRules::MedalsOf(boost); medals > 0) {
        BoostManager::OnBoostMedalMerge(medals);
        return;
    }
    BoostManager::OnBoostSoul(soul ? *soul : BoostManager::SoulOf(boost));
}

// Both damage targets count for the same mission; MergeStep and SpawnLevel report nothing.
void ReportUse(Target target) {
    if (target == Target::Damage || target == Target::FreeDamage)
        ReportQuest(DailyQuest::None, Mission::ActiveDpsBoost);
    if (target == Target::AutoMerge) ReportQuest(DailyQuest::UseAutoMerge, Mission::ActiveAutoMerge);
    if (target == Target::EggInterval) ReportQuest(DailyQuest::None, Mission::ActiveSpawnTime);
}

bool LocksBuying(const BoostManager::BoostAction& action) {
    const auto* kind = std::get_if<FREEBOOST>(&action.kind);
    return kind && (*kind == FREEBOOST::MERGE_LEVEL || *kind == FREEBOOST::SPAWN_LEVEL);
}

}  // namespace

const BoostData* BoostManager::Boost(BOOST boost) {
    return GameAssets::Instance().boosts.GetBoost(boost);
}

// The record's Time is read here as seconds' worth of damage: a total of 500 and a Time of 60 pay
// 30000. For a timed boost Time is its duration instead, hence the 0.
platform::BigInt BoostManager::SoulOf(BOOST boost) {
    const BoostData* record = Boost(boost);
    if (!record || BoostRules::EffectOf(boost) || BoostRules::MedalsOf(boost) > 0) return 0;
    const int seconds = boost == BOOST::PILE_SOUL ? Config::PILE_SOUL_REWARD : Saturate<int>(record->Time);
    return GameManager::Instance()->TotalDamage() * seconds;
}

// The result points into the list itself and dies with the entry when StopBoost erases it.
const BoostManager::BoostAction* BoostManager::GetBoostActive(BOOST boost) const {
    const auto entry = Find(_dictionBoost, boost);
    return entry == _dictionBoost.end() ? nullptr : &*entry;
}

const BoostManager::BoostAction* BoostManager::GetFreeBoostActive(FREEBOOST boost) const {
    const auto entry = Find(_freeBoost, boost);
    return entry == _freeBoost.end() ? nullptr : &*entry;
}

void BoostManager::OnBoostMedalMerge(int medals) {
    Utils::AddMedalMerge(medals, true);
    Events().Post(EventID::OnUpdateAutoMergeMedal);
}

void BoostManager::OnBoostAddGem(int gems) {
    Utils::AddRubyCoin(gems);
    Events().Post(EventID::OnUpDateMoney);
}

void BoostManager::OnBoostSoul(const platform::BigInt& soul) {
    UIManager::Instance()->UpdateMoneyCoin(soul);
}

void BoostManager::AddBoost(BOOST boost, float time, const std::optional<platform::BigInt>& soul) {
    platform::LogInfo("Your boost : {}", EnumName(boost));
    const BoostData* record = Boost(boost);
    if (!record) return;
    const float seconds = time == kTableTime ? record->Time : time;
    const auto effect = BoostRules::EffectOf(boost);
    // This has to come before Start, which would make a new boost look like a running one and so
    // extend an old end time instead of counting from now. A kind that pays at once gets an end
    // time too, but RestorePaidBoosts passes over it because it has no effect.
    StoreEndTime(boost, seconds, GetBoostActive(boost) != nullptr);
    if (effect) {
        Start(boost, seconds);
    } else {
        PayAtOnce(boost, soul);
    }
    boostsChanged.Emit();
    if (effect) ReportUse(effect->target);
}

void BoostManager::AddFreeBoost(FREEBOOST boostType, int time, int lv) {
    const auto effect = BoostRules::EffectOf(boostType, lv);
    if (!effect) return;
    // The free auto-merge is stored under the paid kind's key, because RestoreFreeSlots does not
    // bring it back; RestorePaidBoosts does.
    if (boostType == FREEBOOST::AUTO_MERGE)
        StoreEndTime(BOOST::AUTO_MERGE_1, time, GetFreeBoostActive(boostType) != nullptr);
    StartFree(boostType, time, lv);
    ReportUse(effect->target);
    boostsChanged.Emit();
}

void BoostManager::ForceStopBoostFree(FREEBOOST kind, const std::function<void()>& cb) {
    platform::LogInfo("force stop free boost: {}", EnumName(kind));
    const auto entry = Find(_freeBoost, kind);
    if (entry == _freeBoost.end()) return;
    // The callback comes after this, so it already finds the boost gone and its effect withdrawn.
    StopBoost(_freeBoost, entry);
    if (cb) cb();
}

// The boost must have both a record and an effect, as neither is checked here. AddBoost tests for
// both, and RestorePaidBoosts takes its kinds from the table and tests the effect.
void BoostManager::Start(BOOST boost, double seconds) {
    const BoostData& record = *Boost(boost);
    Begin(_dictionBoost, {boost, *BoostRules::EffectOf(boost), seconds, &record}, record.Icon,
          record.Description);
}

// The kind must have an effect, and the paid kind that LookOf names must have a record, since its
// icon is read unchecked.
void BoostManager::StartFree(FREEBOOST kind, double seconds, int value) {
    Begin(_freeBoost, {kind, *BoostRules::EffectOf(kind, value), seconds},
          Boost(BoostRules::LookOf(kind))->IconFree, BoostRules::Describe(kind, value));
}

void BoostManager::Begin(Running& table, BoostAction action, const std::string& icon,
                         const std::string& description) {
    // A running boost gains time and nothing else; its icon, text and effect stay those it started
    // with. SPAWN_TIME at 20 for 60 seconds, followed by 30 seconds more, counts down from 90 at
    // 20.
    if (const auto running = Find(table, action.kind); running != table.end()) {
        running->TimeRemanin += action.TimeRemanin;
        return;
    }
    engine::Node& node = engine::Instantiate(_view.icon, *_view.icons);
    const std::string name =
        platform::ToLower(std::visit([](auto kind) { return EnumName(kind); }, action.kind));
    node.SetName(action.Data ? name : "free_" + name);
    action.Noty = node.Get<BoostNotify>();
    action.Noty->SetBoost(icon, description);
    action.Noty->UpdateTime(action.TimeRemanin);
    // The action joins the table before Apply runs, or its own effect would not be counted.
    // Whatever is read from it must be read above, before the move.
    Apply(table.emplace_back(std::move(action)).effect.target);
}

void BoostManager::StopBoost(Running& table, Running::iterator entry) {
    // Copied because the erase destroys the entry, and Apply must come after the erase so that it
    // counts just what still runs.
    const Target target = entry->effect.target;
    if (target == Target::Damage) platform::LogInfo("stop dps");
    entry->Noty->DestroyMe();
    table.erase(entry);
    Apply(target);
}

// An effect is always worked out afresh from all that run, so no order of starts and ends can leave it wrong.
void BoostManager::Apply(Target target) const {
    std::vector<BoostEffect> effects;
    for (const Running* table : {&_dictionBoost, &_freeBoost}) {
        for (const BoostAction& action : *table) effects.push_back(action.effect);
    }
    const float amount = BoostRules::Combine(target, effects);
    // The interval factor is a fraction, so EggInterval passes on `amount` and leaves this one
    // alone.
    const int whole = Saturate<int>(amount);

    GameManager& board = *GameManager::Instance();
    switch (target) {
        case Target::Damage:
            Events().Post(EventID::OnBoostDPS, whole);
            break;
        case Target::FreeDamage:
            Events().Post(EventID::OnBoostDpsFree, whole);
            break;
        case Target::MergeStep:
            Events().Post(EventID::OnUpdateLevelMerge, whole);
            break;
        case Target::SpawnLevel:
            board.OnBoostHigherLevel(whole);
            break;
        case Target::AutoMerge:
            board.BoostAutoMerge(whole > 0);
            break;
        case Target::EggInterval:
            // Combine gives exactly 1 when no interval boost runs, and each factor from EffectOf
            // is below 1, so this asks whether one is running. Factors of 0.5 and 0.8 together
            // give 0.4.
            if (amount < 1) {
                board.EndBoostFreeTimeSpawn();
                board.BoostTimeSpawn(amount);
            } else {
                board.EndBoostTimeSpawn();
            }
            break;
    }
    // The two free kinds that lock buying act on these two targets, so the lock can change at no
    // other time. A paid boost on the same target repeats the test but does not lock.
    if (target == Target::MergeStep || target == Target::SpawnLevel)
        UIManager::Instance()->LockSpawnBeast(std::ranges::any_of(_freeBoost, LocksBuying));
}

void BoostManager::OnFrame() {
    CountDown(_dictionBoost);
    CountDown(_freeBoost);
}

// At most one boost of a table ends in a frame.
void BoostManager::CountDown(Running& table) {
    for (auto entry = table.begin(); entry != table.end(); ++entry) {
        entry->TimeRemanin -= engine::DeltaTime();
        entry->Noty->UpdateTime(entry->TimeRemanin);
        const bool over = entry->TimeRemanin <= 0;
        if (const auto* paid = std::get_if<BOOST>(&entry->kind)) {
            // Paid boosts store their remaining time each frame; free ones store nothing here.
            PlayerPrefsHelper::SetFloat(StringDefine::Key(StringDefine::TIME_BOOST, *paid),
                                        over ? kEnded : static_cast<float>(entry->TimeRemanin));
            if (over) platform::LogInfo("End Boost : {}", EnumName(*paid));
        }
        if (over) {
            StopBoost(table, entry);
            // StopBoost has erased the entry, so the loop must not step on from it.
            return;
        }
    }
}

// Bringing a boost back is no new use of it: the quests do not hear, and its end time stays.
void BoostManager::OnFirstFrame() {
    RestoreFreeSlots();
    RestorePaidBoosts();
    boostsChanged.Emit();
}

void BoostManager::RestoreFreeSlots() {
    for (int slot = 1; slot <= BoostFreeData::kSlots; ++slot) {
        const BoostFreeData data = BoostFreeData::Load(slot);
        const auto kind = EnumFromInt<FREEBOOST>(data.id);
        // An id that matches no kind leaves this false, so the kind is not dereferenced below.
        const bool timed =
            kind == FREEBOOST::SPAWN_LEVEL || kind == FREEBOOST::SPAWN_TIME || kind == FREEBOOST::DPS;
        const int left = SecondsUntil(data.timeUpUse);
        if (timed && left > 0) StartFree(*kind, left, data.value.ToInt());
    }
}

void BoostManager::RestorePaidBoosts() {
    for (const auto& [boost, record] : GameAssets::Instance().boosts.Boost) {
        const int left = SecondsUntil(PlayerPrefsHelper::GetInt64(EndTimeKey(boost)));
        // A boost that was started before the first frame already has its full time. Starting it
        // again would add the time twice: 600 seconds would become 1200.
        if (left <= 0 || !BoostRules::EffectOf(boost) || GetBoostActive(boost)) continue;
        // The shop sells this one as the free auto-merge, which shares its end time.
        if (boost != BOOST::AUTO_MERGE_1) {
            Start(boost, left);
        } else if (!GetFreeBoostActive(FREEBOOST::AUTO_MERGE)) {
            // The strength can be 0 because neither the effect nor the text of AUTO_MERGE uses it.
            StartFree(FREEBOOST::AUTO_MERGE, left, 0);
        }
    }
}

}  // namespace Pawlind
