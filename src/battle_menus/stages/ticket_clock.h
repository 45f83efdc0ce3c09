#pragma once

#include "engine/scene/behaviour.h"

namespace battle {

/// Pays a play ticket every ten minutes while its node is shown. The time in between counts in full, and is
/// paid at the first tick after it is shown again.
class TicketClock : public engine::Behaviour {
public:
    static constexpr int kSecondsPerTicket = 600;

    void OnCreate() override;
    void OnShow() override;
    void OnHide() override { Store(); }
    void OnQuit() override { StoreIfRunning(); }

private:
    engine::Routine RunTimeIE();
    void Store() const;
    void StoreIfRunning() const;

    // Towards the next ticket; below 0 after the calendar has been set back.
    int _timeSec = 0;
};

}  // namespace battle
