/*
 * Turns elapsed seconds into play tickets, whether they passed with the node shown or away. Store
 * writes a pair, the time now and the seconds counted so far; Resume adds the time since then and
 * starts the one-second loop that pays. The two values belong together, and the mark must not move
 * during an absence.
 */
#include "battle_menus/stages/ticket_clock.h"

#include "battle/common/helper.h"
#include "battle/save/crush_string_helper.h"
#include "core/events/core_signals.h"
#include "core/store/player_prefs_helper.h"
#include "platform/clock.h"
#include "platform/numbers.h"

namespace battle {

using Pawlind::PlayerPrefsHelper;

void TicketClock::OnCreate() {
    // A save that held the tickets but not the time they were paid for would pay them again.
    Pawlind::Signals().storeAboutToSave.Connect(*this, [this] { StoreIfRunning(); });
}

void TicketClock::OnShow() {
    _paused = false;
    Resume();
}

void TicketClock::OnHide() {
    // Stores before the flag is cleared: on a hide during a pause, Store must still see _paused
    // and leave the earlier mark alone.
    Store();
    _paused = false;
}

void TicketClock::OnPause(bool paused) {
    if (paused) {
        Store();
        _paused = true;
        return;
    }
    _paused = false;
    // The loop from before the pause may still be alive; a second one beside it would count every
    // second twice.
    StopAllRoutines();
    Resume();
}

void TicketClock::Resume() {
    const std::string stored = PlayerPrefsHelper::GetString(CrushStringHelper::LastOnLineDateTime);
    if (const auto left = platform::DateTime::Parse(stored)) {
        const int away = platform::Saturate<int>(platform::UtcNow().SecondsSince(*left));
        // Replaces the running count instead of adding to it, since the stored seconds already
        // contain it. Without a readable mark, the count simply goes on from its present value.
        _timeSec =
            platform::SaturatingAdd(PlayerPrefsHelper::GetInt(CrushStringHelper::LastTimeSecAgain), away);
    }
    StartRoutine(RunTimeIE());
}

engine::Routine TicketClock::RunTimeIE() {
    for (;;) {
        co_await engine::Seconds(1);
        _timeSec = platform::SaturatingAdd(_timeSec, 1);
        if (_timeSec < kSecondsPerTicket) continue;
        // Several tickets may fall due at once after an absence: 1500 seconds pay 2 and leave 300
        // towards the next.
        Helper::AddMoney(CurrencyType::PlayAmount, _timeSec / kSecondsPerTicket);
        _timeSec %= kSecondsPerTicket;
    }
}

void TicketClock::Store() const {
    if (_paused) return;
    PlayerPrefsHelper::SetDate(CrushStringHelper::LastOnLineDateTime, platform::UtcNow());
    PlayerPrefsHelper::SetInt(CrushStringHelper::LastTimeSecAgain, _timeSec);
}

void TicketClock::StoreIfRunning() const {
    // While the clock is hidden, the mark from OnHide has to stand, or the time since then would
    // be lost.
    if (IsLive()) Store();
}

}  // namespace battle
