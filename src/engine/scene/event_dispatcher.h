#pragma once

#include <any>
#include <map>
#include <type_traits>

#include "engine/scene/signal.h"

namespace engine {

// Carries events, told apart by an `Id`, from whoever posts them to whoever registered for them.
template <class Id>
class EventDispatcher {
public:
    // `listener` takes the event's parameter as a `const std::any&`, or nothing. It ends with `owner`.
    template <class Listener>
    void Register(const Id& id, const Object& owner, Listener listener) {
        if constexpr (std::is_invocable_v<Listener>) {
            _events[id].Connect(owner, [listener](const std::any&) { listener(); });
        } else {
            _events[id].Connect(owner, std::move(listener));
        }
    }
    void Unregister(const Id& id, const Object& owner) { _events[id].Disconnect(owner); }
    void Post(const Id& id, const std::any& parameter = {}) { _events[id].Emit(parameter); }

private:
    std::map<Id, Signal<const std::any&>> _events;
};

}  // namespace engine
