#pragma once

#include <any>
#include <functional>
#include <string_view>

#include "engine/scene/ref.h"

namespace Mosaro {

// The tile puzzle's event bus, keyed by the names in StringDefine. It is in core because the player's
// profile posts on it from every game type. Listeners run in order of registration, and end with
// their target.
class BroadCastReceiver {
public:
    BroadCastReceiver() = delete;

    static void Register(std::string_view key, std::function<void(const std::any&)> action,
                         const engine::Object& target);
    static void Register(std::string_view key, std::function<void()> action, const engine::Object& target);

    // Removes every listener of the key.
    static void UnRegister(std::string_view key);
    // Removes the target's listeners of every key.
    static void UnRegister(const engine::Object& target);
    // Removes the target's listeners of one key.
    static void UnregisterPush(std::string_view key, const engine::Object& target);

    static void Broadcast(std::string_view key, const std::any& data = {});
};

}  // namespace Mosaro
