/*
 * Keeps one signal for each key and turns the calls into connecting, disconnecting or emitting on
 * it. Calls that name a key go through ListenersOf, which creates the signal on first use, so
 * broadcasting or unregistering an unknown key does nothing but add an empty signal.
 */
#include "core/events/broadcast_receiver.h"

#include <map>
#include <string>

#include "engine/scene/per_game.h"
#include "engine/scene/signal.h"

namespace Mosaro {

namespace {

// A key stays once used, so that a listener may unregister the very key it is being called for.
struct Bus {
    std::map<std::string, engine::Signal<const std::any&>> broadcasts;
};

engine::Signal<const std::any&>& ListenersOf(std::string_view key) {
    return engine::PerGame<Bus>().broadcasts[std::string(key)];
}

}  // namespace

void BroadCastReceiver::Register(std::string_view key, std::function<void(const std::any&)> action,
                                 const engine::Object& target) {
    ListenersOf(key).Connect(target, std::move(action));
}

void BroadCastReceiver::Register(std::string_view key, std::function<void()> action,
                                 const engine::Object& target) {
    // The wrapper drops the data, so that both kinds of handler sit in one signal and share one
    // order.
    ListenersOf(key).Connect(target, [action = std::move(action)](const std::any&) { action(); });
}

void BroadCastReceiver::UnRegister(std::string_view key) {
    ListenersOf(key).Clear();
}

void BroadCastReceiver::UnRegister(const engine::Object& target) {
    // No index from targets to keys is kept, so this has to visit every key.
    for (auto& [key, listeners] : engine::PerGame<Bus>().broadcasts) listeners.Disconnect(target);
}

void BroadCastReceiver::UnregisterPush(std::string_view key, const engine::Object& target) {
    ListenersOf(key).Disconnect(target);
}

void BroadCastReceiver::Broadcast(std::string_view key, const std::any& data) {
    ListenersOf(key).Emit(data);
}

}  // namespace Mosaro
