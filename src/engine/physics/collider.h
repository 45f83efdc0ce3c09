#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/geometry.h"
#include "engine/scene/signal.h"

namespace engine {

// An upright box with rounded corners, in world units: a circle when it has no size, a plain box when it
// has no radius.
struct Shape {
    Rect core;
    float radius = 0;

    static Shape Circle(float radius, Vec2 centre = {}) { return {{centre, centre}, radius}; }
    static Shape Box(Vec2 size, Vec2 centre = {}) { return {Rect::Around(centre, size)}; }
    bool Overlaps(const Shape& other) const;
};

// A shape around its node's position that queries and triggers find while it is live. It follows the
// node's position only, not its scale or rotation.
class Collider : public Behaviour {
public:
    explicit Collider(Shape shape, std::string tag = {}) : _shape(shape), _tag(std::move(tag)) {}

    const std::string& Tag() const { return _tag; }
    Shape WorldShape() const;

    void OnShow() override;
    void OnHide() override;

private:
    Shape _shape;
    std::string _tag;
};

// A collider that reports each plain collider as it comes into touch. Shown again, it starts afresh.
class Trigger : public Collider {
public:
    using Collider::Collider;

    Signal<Collider&> entered;

    void OnShow() override;
    void OnHide() override;

private:
    friend class PhysicsWorld;

    std::vector<Ref<Collider>> _touching;
};

// The live plain colliders that touch `shape`, in the order they were shown.
std::vector<Collider*> Overlap(const Shape& shape);

}  // namespace engine
