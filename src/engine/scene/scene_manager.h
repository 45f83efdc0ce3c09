#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/scene/signal.h"

namespace engine {

enum class LoadMode { Single, Additive };

// Knows how to build each scene and keeps the loaded ones in a stack. All of them run; only the top
// one is seen and touched. Loads and unloads are carried out at the start of the next step, so the
// caller's objects last out this one.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    SceneManager();

    // The order of registration gives each scene its build position.
    void Register(std::string name, Builder builder);

    // `Single` replaces every loaded scene. `Additive` puts it on top, building it only if it is not
    // loaded. To wait for it: `co_await Until([] { return !Scenes().IsLoading(); })`.
    void Load(std::string name, LoadMode mode = LoadMode::Single);
    void Load(int buildPosition);
    void Unload(std::string name);
    bool IsLoading() const { return !_requests.empty(); }

    Scene* Find(std::string_view name) const;
    bool IsLoaded(std::string_view name) const { return Find(name) != nullptr; }
    Scene* Top() const { return _loaded.empty() ? nullptr : _loaded.back().Get(); }
    // From the bottom up.
    std::vector<std::string> LoadedNames() const;

    // Holds what survives every load. It is drawn with the top scene, through that scene's camera.
    Scene& Persistent() const { return *_persistent; }
    // Above all scenes.
    Node& Root() const { return *_root; }

    // After a load or an unload.
    Signal<> changed;

private:
    friend class Engine;

    struct Entry {
        std::string name;
        Builder builder;
    };

    void CarryOutRequests();
    void LoadNow(const std::string& name, LoadMode mode);
    void UnloadNow(Scene& scene);
    void UnloadAll();
    void DestroyEverything();

    std::unique_ptr<Node> _root;
    Ref<Scene> _persistent;
    std::vector<Entry> _entries;
    std::vector<Ref<Scene>> _loaded;
    std::vector<std::function<void()>> _requests;
};

SceneManager& Scenes();

}  // namespace engine
