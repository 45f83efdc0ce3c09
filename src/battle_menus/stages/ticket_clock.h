#pragma once

#include "engine/scene/behaviour.h"

namespace battle {

/// Pays a play ticket every ten minutes while its node is shown. The time in between counts in full, and is
/// paid at the first tick after it is shown again. A pause counts as time away, exactly as a hide does.
class TicketClock : public engine::Behaviour {
public:
    static constexpr int kSecondsPerTicket = 600;

    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void OnPause(bool paused) override;
    void OnQuit() override { StoreIfRunning(); }

private:
    // Takes in the time away since the stored mark, and counts on from there.
    void Resume();
    engine::Routine RunTimeIE();
    void Store() const;
    void StoreIfRunning() const;

    // Towards the next ticket; below 0 after the calendar has been set back.
    int _timeSec = 0;
    // While paused, the mark stored when the pause began stands: whatever stores the clock meanwhile (a
    // save, a hide or the quit) would otherwise move it on and lose the time away.
    bool _paused = false;
};

}  // namespace battle
