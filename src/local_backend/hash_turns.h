#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace local_backend {

// Turns at hashing a password, one at a time: each hash takes tens of megabytes, and a flood of
// registrations must not take one for every worker at once. So that the player can still log in while
// someone registers account after account, a login goes before any registration waiting, and only a few
// registrations wait, holding a worker each; the others are turned away at once.
class HashTurns {
public:
    enum class Kind { LogIn, Register };

    // False when no turn came before `wait` was over.
    bool Take(Kind kind, std::chrono::steady_clock::duration wait);
    void Give();

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _taken = false;
    int _loginsWaiting = 0;
    int _registrationsWaiting = 0;
};

}  // namespace local_backend
