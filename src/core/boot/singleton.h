#pragma once

#include "engine/scene/per_game.h"
#include "engine/scene/scene_manager.h"

namespace Pawlind {

// Moves a node to where it outlives every scene.
inline void KeepAcrossScenes(engine::Node& node) {
    node.SetParent(engine::Scenes().Persistent().World());
}

// The base of a service of which a game has exactly one. It is made at first use, on a node named
// `T::kName` that outlives every scene; a second one destroys its own node.
template <class T>
class Singleton : public engine::Behaviour {
public:
    // Null only once the service has been destroyed, as the game ends.
    static T* Instance() {
        State& state = engine::PerGame<State>();
        if (!state.instance && !state.applicationIsQuitting) {
            engine::Scenes().Persistent().World().AddChild(T::kName).template Add<T>();
        }
        return static_cast<T*>(state.instance.Get());
    }

    void OnAttach() override {
        State& state = engine::PerGame<State>();
        if (state.instance) {
            GetNode().Destroy();
            return;
        }
        state.instance = this;
        Init();
        KeepAcrossScenes(GetNode());
    }

    void OnDestroy() override {
        State& state = engine::PerGame<State>();
        if (state.instance.Get() != this) return;
        Cleanup();
        state = {.applicationIsQuitting = true};
    }

protected:
    virtual void Init() {}
    virtual void Cleanup() {}

private:
    struct State {
        engine::Ref<engine::Behaviour> instance;
        bool applicationIsQuitting = false;
    };
};

}  // namespace Pawlind
