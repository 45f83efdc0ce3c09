#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

// A few threads for work that refers to nothing of the game. They start with the first job, and finish
// every job before they end.
class Workers {
public:
    enum class Kind {
        // Needed now, and short enough to be left to `Join`.
        Short,
        // Needed now.
        Long,
        // Done when there is nothing else to do, and not waited for.
        Spare,
    };

    Workers() = default;
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    ~Workers();

    // The job must not throw.
    void Add(Kind kind, std::function<void()> job);
    // Works and waits until the jobs needed now are done, or the time is up. Returns the seconds it sat idle.
    double Join(double seconds);

private:
    using Queue = std::deque<std::function<void()>>;

    void Work();
    void RunNext(Queue& queue, std::unique_lock<std::mutex>& lock);

    std::mutex _mutex;
    std::condition_variable _added;
    std::condition_variable _finished;
    Queue _short;
    Queue _long;
    Queue _spare;
    // The jobs needed now, whether queued or running.
    int _needed = 0;
    bool _ending = false;
    std::vector<std::thread> _threads;
};

}  // namespace platform
