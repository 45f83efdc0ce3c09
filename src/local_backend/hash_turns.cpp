/*
 * Grants one turn at a time under a mutex: waiters are counted by kind and sleep on one condition
 * variable, which a returned turn or a failed wait wakes.
 */
#include "local_backend/hash_turns.h"

namespace local_backend {
namespace {

constexpr int kMostRegistrationsWaiting = 4;

}  // namespace

bool HashTurns::Take(Kind kind, std::chrono::steady_clock::duration wait) {
    std::unique_lock lock(_mutex);
    const bool login = kind == Kind::LogIn;
    int& waiting = login ? _loginsWaiting : _registrationsWaiting;
    if (!login && waiting >= kMostRegistrationsWaiting) return false;
    ++waiting;
    const bool came =
        _changed.wait_for(lock, wait, [&] { return !_taken && (login || _loginsWaiting == 0); });
    --waiting;
    // A caller whose wait ran out must leave the flag set for whoever holds the turn.
    _taken = _taken || came;
    // A registration may have stood aside for this login, which gave up.
    if (!came) _changed.notify_all();
    return came;
}

void HashTurns::Give() {
    {
        const std::lock_guard lock(_mutex);
        _taken = false;
    }
    _changed.notify_all();
}

}  // namespace local_backend
