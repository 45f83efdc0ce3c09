#pragma once

#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/input.h"
#include "support/test_host.h"

namespace engine {

// A fixture with a running engine and one empty scene, "Test".
class EngineTest : public testing::Test {
protected:
    EngineTest() {
        Scenes().Register("Test", [](Scene&) {});
        Scenes().Load("Test");
        Step();
    }

    static Node& Canvas() { return Scenes().Find("Test")->Canvas(); }
    static Node& World() { return Scenes().Find("Test")->World(); }

    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            host.GetClock().Advance(1.0 / kStepsPerSecond);
            host.Poll();
            engine.Step();
        }
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(std::lround(seconds * kStepsPerSecond))); }
    // `position` is on the canvas, from its centre.
    void Tap(Vec2 position) {
        PerGame<Input>().Press(position);
        Step();
        PerGame<Input>().Release(position);
        Step();
    }

    platform::TestHost host;
    Engine engine;
};

}  // namespace engine
