#pragma once

#include <vector>

#include "engine/physics/body.h"
#include "engine/scene/node.h"

namespace engine {
class Figure;
class Image;
}  // namespace engine

namespace Pawlind {

/// The egg in the timer's nest, on a node with its figure: it rocks until it hatches.
class EggAnimation : public engine::Behaviour {
public:
    void Idle() const;
    void Break() const;

    void OnShow() override { Idle(); }

private:
    engine::Figure& Egg() const;
};

/// One piece of an eggshell, which lies still until the shell bursts.
class EggSlice : public engine::Body {
public:
    void Break();
    void BackToNormal();

    void OnCreate() override { BackToNormal(); }
};

/// An eggshell whose pieces, its children, burst apart and fall. It shows only for that second.
class EggController : public engine::Behaviour {
public:
    void Break();
    void BackToNormal() const;

private:
    engine::RoutineHandle _burst;
};

struct Eggs {
    /// The ring around the nest that fills until the next cat.
    engine::Image& progress;
    EggAnimation& nest;
    /// Bursts out of the buy button.
    EggController& shell;
};

Eggs BuildEggs(engine::Node& layer);

}  // namespace Pawlind
