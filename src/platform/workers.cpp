/*
 * Runs queued jobs on a few threads, with the caller of Join helping out on short ones. One mutex
 * guards the three queues, _needed and _ending, and is released only while a job runs or a thread
 * waits. Add signals _added to wake threads; RunNext signals _finished when the last needed job is
 * done, which ends the wait in Join.
 */
#include "platform/workers.h"

#include <algorithm>
#include <chrono>

#include "platform/stopwatch.h"

namespace platform {
namespace {

constexpr unsigned kMostThreads = 4;
// So few short jobs are done sooner by whoever joins than by waking a thread.
constexpr size_t kJobsForCaller = 2;

// One core is left to the game's own thread.
unsigned ThreadCount() {
    // Gives 1 to 4: eight cores give 4, and an unknown count, reported as 0, gives 1.
    return std::clamp(std::thread::hardware_concurrency(), 2U, kMostThreads + 1) - 1;
}

}  // namespace

Workers::~Workers() {
    {
        const std::lock_guard lock(_mutex);
        // Set under the lock, so that a thread cannot miss it between its check and its wait.
        _ending = true;
    }
    _added.notify_all();
    for (std::thread& thread : _threads) thread.join();
}

void Workers::Add(Kind kind, std::function<void()> job) {
    // The list of threads is read and filled outside the lock, so Add is meant for one calling
    // thread.
    if (_threads.empty()) {
        for (unsigned i = ThreadCount(); i > 0; --i) _threads.emplace_back(&Workers::Work, this);
    }
    std::unique_lock lock(_mutex);
    (kind == Kind::Short ? _short : kind == Kind::Long ? _long : _spare).push_back(std::move(job));
    if (kind != Kind::Spare) ++_needed;
    // The first two short jobs wake nobody; Join or a thread already awake takes them. A third
    // wakes one thread.
    if (kind == Kind::Short && _short.size() <= kJobsForCaller) return;
    lock.unlock();
    _added.notify_one();
}

double Workers::Join(double seconds) {
    const Stopwatch whole;
    std::unique_lock lock(_mutex);
    while (!_short.empty() && whole.Seconds() < seconds) RunNext(_short, lock);
    // Time ran out with short jobs left, for which perhaps no thread was woken.
    if (!_short.empty()) _added.notify_all();
    const Stopwatch idle;
    // If the time is already up, the wait only checks the condition and returns. Unfinished jobs
    // carry on.
    _finished.wait_for(lock, std::chrono::duration<double>(seconds - whole.Seconds()),
                       [this] { return _needed == 0; });
    return idle.Seconds();
}

void Workers::Work() {
    std::unique_lock lock(_mutex);
    while (true) {
        // Long jobs go first, so that the short ones are done beside them.
        Queue& queue = !_long.empty() ? _long : !_short.empty() ? _short : _spare;
        if (!queue.empty()) {
            RunNext(queue, lock);
        } else if (_ending) {
            // Reached only with all queues empty, so spare jobs too are finished before the end.
            return;
        } else {
            // A wake without cause does no harm, since the loop looks at the queues again.
            _added.wait(lock);
        }
    }
}

// Needs the lock held and a queue that is not empty, and returns with the lock held again.
void Workers::RunNext(Queue& queue, std::unique_lock<std::mutex>& lock) {
    {
        // This scope destroys the job, with whatever it captured, before the lock is retaken.
        const std::function<void()> job = std::move(queue.front());
        queue.pop_front();
        lock.unlock();
        job();
    }
    lock.lock();
    // Counted down after the job has run, so zero means done and not merely taken.
    if (&queue != &_spare && --_needed == 0) _finished.notify_all();
}

}  // namespace platform
