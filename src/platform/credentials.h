#pragma once

#include <memory>
#include <optional>
#include <string>

namespace platform {

// A password being fetched. Poll it each frame; it may be dropped at any time.
class PasswordLookup {
public:
    struct State;

    PasswordLookup() = default;
    explicit PasswordLookup(std::shared_ptr<State> state) : _state(std::move(state)) {}

    // True once the storage has answered or the time is up.
    bool IsDone() const;
    // Nothing when none is stored, there is no storage, or it has not answered.
    std::optional<std::string> Password() const;

private:
    std::shared_ptr<State> _state;
};

// Protected storage for the one account password. No call blocks; they take effect in the order made.
class Credentials {
public:
    // The desktop's keyring. `scope` keeps the entries of different data folders apart.
    static std::unique_ptr<Credentials> Keyring(std::string scope);
    // Forgets the password when it is destroyed.
    static std::unique_ptr<Credentials> InMemory();

    virtual ~Credentials() = default;

    virtual PasswordLookup Get(double timeoutSeconds) = 0;
    // With no storage on the machine the password is simply not kept.
    virtual void Set(std::string password) = 0;
    virtual void Clear() = 0;

    // For the driver and for closing: blocks until every call is answered. False if time ran out.
    virtual bool Await(double seconds) = 0;
};

// The current Host's storage.
Credentials& DeviceCredentials();

}  // namespace platform
