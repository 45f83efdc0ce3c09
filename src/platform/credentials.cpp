/*
 * Keeps one password, either in memory or in the desktop's keyring through libsecret. The keyring
 * version turns each Get, Set and Clear into a queued call that a detached thread runs in order,
 * so the caller never waits on the keyring. A Get hands back a PasswordLookup whose state is
 * shared with that thread: the caller polls it while the thread fills it in.
 */
#include "platform/credentials.h"

#include <libsecret/secret.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/clock.h"
#include "platform/host.h"
#include "platform/log.h"

namespace platform {

struct PasswordLookup::State {
    double deadline = 0;
    // Needs no lock: a reader looks at it only after seeing the atomic flag, which makes the
    // earlier write visible.
    std::optional<std::string> password;  // Written once, before `answered` is set.
    std::atomic<bool> answered = false;
};

bool PasswordLookup::IsDone() const {
    // Passing the deadline ends the wait but does not cancel the call, so Password can still turn
    // from nothing into an answer later.
    return !_state || _state->answered || MonotonicSeconds() >= _state->deadline;
}

std::optional<std::string> PasswordLookup::Password() const {
    return _state && _state->answered ? _state->password : std::nullopt;
}

namespace {

class MemoryCredentials final : public Credentials {
public:
    PasswordLookup Get(double) override {
        auto state = std::make_shared<PasswordLookup::State>();
        // A copy taken now: a later Set or Clear does not change a lookup already handed out.
        state->password = _password;
        state->answered = true;
        return PasswordLookup(state);
    }
    void Set(std::string password) override { _password = std::move(password); }
    void Clear() override { _password.reset(); }
    bool Await(double) override { return true; }

private:
    std::optional<std::string> _password;
};

constexpr const char* kScopeAttribute = "data-folder";
const SecretSchema kSchema = {
    "org.pawlind.Password", SECRET_SCHEMA_NONE, {{kScopeAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

// A keyring may wait for ever on a prompt, so its calls are made one by one on a thread that nobody joins.
class KeyringCredentials final : public Credentials {
public:
    explicit KeyringCredentials(std::string scope) : _scope(std::move(scope)) {}
    // Gives a password set or cleared at the last moment the time to arrive.
    ~KeyringCredentials() override { Await(0.5); }

    PasswordLookup Get(double timeoutSeconds) override {
        auto state = std::make_shared<PasswordLookup::State>();
        state->deadline = MonotonicSeconds() + timeoutSeconds;
        // The call holds its own share of the state and a copy of the scope, not `this`, because
        // it may run after both the lookup and this object are gone.
        Enqueue([state, scope = _scope](GError** error) {
            gchar* found = secret_password_lookup_sync(&kSchema, nullptr, error, kScopeAttribute,
                                                       scope.c_str(), nullptr);
            if (found) state->password = found;
            secret_password_free(found);
            // Set even when nothing was found or the call failed, so the caller need not sit out
            // the whole timeout.
            state->answered = true;
        });
        return PasswordLookup(state);
    }

    void Set(std::string password) override {
        Enqueue([password = std::move(password), scope = _scope](GError** error) {
            // An item with the same schema and attributes is replaced, so each scope keeps a
            // single password.
            secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Pawlind account",
                                       password.c_str(), nullptr, error, kScopeAttribute, scope.c_str(),
                                       nullptr);
        });
    }

    void Clear() override {
        Enqueue([scope = _scope](GError** error) {
            secret_password_clear_sync(&kSchema, nullptr, error, kScopeAttribute, scope.c_str(), nullptr);
        });
    }

    bool Await(double seconds) override {
        std::unique_lock lock(_queue->mutex);
        // Waits for the last call to return, not just to start, since a running call still counts
        // in the queue.
        return _queue->drained.wait_for(lock, std::chrono::duration<double>(seconds),
                                        [this] { return _queue->calls.empty(); });
    }

private:
    using Call = std::function<void(GError**)>;

    // A call stays at the front until it returns, so the thread runs exactly while there are calls.
    struct Queue {
        std::mutex mutex;
        std::condition_variable drained;
        std::deque<Call> calls;
    };

    void Enqueue(Call call) {
        const std::lock_guard lock(_queue->mutex);
        _queue->calls.push_back(std::move(call));
        // A size of 1 means the queue was empty and no thread is draining it. With three quick
        // calls, the first starts the thread and the other two only join the queue.
        if (_queue->calls.size() == 1) std::thread([queue = _queue] { Drain(*queue); }).detach();
    }

    static void Drain(Queue& queue) {
        std::unique_lock lock(queue.mutex);
        while (!queue.calls.empty()) {
            // Only the function is moved out; its emptied slot stays in the deque, so that Enqueue
            // does not start a second thread meanwhile.
            const Call call = std::move(queue.calls.front());
            // The call may hang on a prompt, and holding the mutex would then block Enqueue and
            // Await as well.
            lock.unlock();
            GError* error = nullptr;
            call(&error);
            if (error) LogWarning("The keyring is not available: {}", error->message);
            g_clear_error(&error);
            lock.lock();
            queue.calls.pop_front();
        }
        // Still under the lock, so an Enqueue that comes next finds the queue empty and starts a
        // new thread.
        queue.drained.notify_all();
    }

    std::string _scope;
    std::shared_ptr<Queue> _queue = std::make_shared<Queue>();
};

}  // namespace

std::unique_ptr<Credentials> Credentials::Keyring(std::string scope) {
    return std::make_unique<KeyringCredentials>(std::move(scope));
}

std::unique_ptr<Credentials> Credentials::InMemory() {
    return std::make_unique<MemoryCredentials>();
}

Credentials& DeviceCredentials() {
    return Host::Current().GetCredentials();
}

}  // namespace platform
