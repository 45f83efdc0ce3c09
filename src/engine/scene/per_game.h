#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

namespace detail {
std::size_t NextPerGameSlot();
void* FindPerGame(std::size_t slot);
void* KeepPerGame(std::size_t slot, std::shared_ptr<void> state);
}  // namespace detail

// The running game's one `T`, made at first use and gone with the `Engine`. It takes the place of a
// global, so that nothing carries over from one game to the next.
template <class T>
T& PerGame() {
    static const std::size_t slot = detail::NextPerGameSlot();
    void* state = detail::FindPerGame(slot);
    return *static_cast<T*>(state ? state : detail::KeepPerGame(slot, std::make_shared<T>()));
}

// Gives `T` a class-wide `Instance()`: the oldest one alive, or null.
template <class T>
class Instanced {
public:
    Instanced(const Instanced&) = delete;
    Instanced& operator=(const Instanced&) = delete;

    static T* Instance() {
        const auto& alive = *PerGame<Registry>().alive;
        return alive.empty() ? nullptr : static_cast<T*>(alive.front());
    }

protected:
    Instanced() : _alive(PerGame<Registry>().alive) { _alive->push_back(this); }
    ~Instanced() { std::erase(*_alive, this); }

private:
    using List = std::vector<Instanced*>;
    struct Registry {
        std::shared_ptr<List> alive = std::make_shared<List>();
    };

    std::shared_ptr<List> _alive;
};

}  // namespace engine
