#pragma once

#include <functional>

#include "core/defs/enum_define.h"
#include "engine/scene/per_game.h"
#include "engine/scene/signal.h"
#include "platform/big_int.h"

namespace Pawlind {

/// What the merge game tells the folders built on it. With nobody listening, nothing happens.
struct MergeSignals {
    /// One step of a daily quest and of a mission; either may be None.
    engine::Signal<DailyQuest, Mission> questProgressed;
    /// For the daily quests: quick buy has bought that many cats.
    engine::Signal<int> quickBought;

    /// For the offline popup: the seconds away, the soul they earned, and what to run once it has closed.
    engine::Signal<double, const platform::BigInt&, std::function<void()>> offlineSoulEarned;
    /// For the login calendar, its dot and the side menu's: a new day's reward waits.
    engine::Signal<> calendarDue;
};

inline MergeSignals& Merge() {
    return engine::PerGame<MergeSignals>();
}

inline void ReportQuest(DailyQuest quest, Mission mission) {
    Merge().questProgressed.Emit(quest, mission);
}

}  // namespace Pawlind
