#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace engine {

// Anything that a `Ref` can point at, and that can own listeners and tweens.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // Expires when this object goes.
    std::weak_ptr<const void> Lifetime() const { return _lifetime; }

private:
    std::shared_ptr<const void> _lifetime = std::make_shared<char>();
};

[[noreturn]] void FailOnEmptyRef();

// A reference to an object that turns empty when the object goes. Following an empty one stops the
// program with a message, so test it first wherever the target can go before you do.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U& target) : _target(&target), _lifetime(target.Lifetime()) {}
    template <std::derived_from<T> U>
    Ref(U* target) : Ref(target ? Ref(*target) : Ref()) {}
    template <class U>
        requires(!std::same_as<U, T> && std::derived_from<U, T>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return _lifetime.expired() ? nullptr : _target; }
    explicit operator bool() const { return !_lifetime.expired(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (_lifetime.expired()) FailOnEmptyRef();
        return *_target;
    }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    std::weak_ptr<const void> _lifetime;
};

}  // namespace engine
