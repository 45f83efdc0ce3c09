#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/ref.h"

namespace engine {

// A list of listeners, called at once and in the order they were connected. A listener ends with its
// owner. One that is connected during an `Emit` hears the next; one that is removed is not called.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    void Connect(const Object& owner, Listener listener) { Add(&owner, std::move(listener)); }
    template <class Owner, class Base, class... Params>
    void Connect(Owner& owner, void (Base::*method)(Params...)) {
        Add(&owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }
    // For a listener that holds on to nothing which could go before the signal does.
    void Connect(Listener listener) { Add(nullptr, std::move(listener)); }

    void Disconnect(const Object& owner) {
        RemoveIf([&](const Slot& slot) { return slot.owner == &owner; });
    }
    void Clear() {
        RemoveIf([](const Slot&) { return true; });
    }

    void Emit(Args... args) const {
        const auto slots = _slots;
        for (const auto& slot : slots) {
            if (slot->IsLive()) slot->listener(args...);
        }
    }

private:
    struct Slot {
        Listener listener;
        Ref<const Object> owner;
        bool owned = false;
        bool removed = false;

        bool IsLive() const { return !removed && (!owned || owner); }
    };

    void Add(const Object* owner, Listener listener) {
        RemoveIf([](const Slot& slot) { return !slot.IsLive(); });
        _slots.push_back(std::make_shared<Slot>(Slot{std::move(listener), owner, owner != nullptr}));
    }
    template <class Test>
    void RemoveIf(Test test) {
        std::erase_if(_slots, [&](const auto& slot) { return slot->removed = test(*slot); });
    }

    std::vector<std::shared_ptr<Slot>> _slots;
};

// Wraps a callback so that it does nothing once `owner` has gone.
template <class Callback>
auto Owned(const Object& owner, Callback callback) {
    return [lifetime = owner.Lifetime(), callback = std::move(callback)](auto&&... args) {
        if (!lifetime.expired()) callback(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace engine
