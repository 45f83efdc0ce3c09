/*
 * Keeps the named scene builders and the loaded scenes. `Load` and `Unload` queue requests for
 * `CarryOutRequests` to run in order: unloading frees nodes on the spot, so it must not happen
 * while a hook or routine of theirs runs. The persistent scene is not put in `_loaded`, and its
 * camera follows the top scene's after each request.
 */
#include "engine/scene/scene_manager.h"

#include <stdexcept>

#include "engine/scene/lifecycle.h"
#include "engine/scene/per_game.h"
#include "engine/scene/template.h"

namespace engine {

SceneManager& Scenes() {
    return PerGame<SceneManager>();
}

SceneManager::SceneManager()
    : _root(new Node("root")), _persistent(_root->AddChild("Persistent").Add<Scene>()) {}

void SceneManager::Register(std::string name, Builder builder) {
    _entries.push_back({std::move(name), std::move(builder)});
}

void SceneManager::Load(std::string name, LoadMode mode) {
    _requests.emplace_back([this, name = std::move(name), mode] { LoadNow(name, mode); });
}

void SceneManager::Load(int buildPosition) {
    // A position out of range throws here, but an unknown name throws later, in `LoadNow`.
    Load(_entries.at(static_cast<std::size_t>(buildPosition)).name);
}

void SceneManager::Unload(std::string name) {
    _requests.emplace_back([this, name = std::move(name)] {
        if (Scene* scene = Find(name)) UnloadNow(*scene);
    });
}

Scene* SceneManager::Find(std::string_view name) const {
    const auto found =
        std::ranges::find_if(_loaded, [&](const auto& scene) { return scene->Name() == name; });
    return found == _loaded.end() ? nullptr : found->Get();
}

std::vector<std::string> SceneManager::LoadedNames() const {
    std::vector<std::string> names;
    for (const auto& scene : _loaded) names.push_back(scene->Name());
    return names;
}

void SceneManager::CarryOutRequests() {
    // Requests made while these run, such as by a builder, wait for the next call.
    for (const auto& request : std::exchange(_requests, {})) {
        request();
        _persistent->SetCamera(Top() ? Top()->Camera() : Vec2{});
        changed.Emit();
    }
}

void SceneManager::LoadNow(const std::string& name, LoadMode mode) {
    const auto entry = std::ranges::find(_entries, name, &Entry::name);
    if (entry == _entries.end()) throw std::invalid_argument("there is no scene named " + name);
    // Comes after the name check, so a wrong name unloads nothing.
    if (mode == LoadMode::Single) UnloadAll();
    if (Scene* loaded = Find(name)) {
        // One already loaded moves to the end of `_loaded`, and its builder is not run again.
        std::erase(_loaded, loaded);
        _loaded.emplace_back(loaded);
        return;
    }
    Scene& scene = _root->AddChild(name).Add<Scene>();
    _loaded.emplace_back(scene);
    scene.SetCamera({});
    BuildWhole([&] { entry->builder(scene); });
}

void SceneManager::UnloadNow(Scene& scene) {
    // Out of the list first, so `Find` no longer gives it to hooks that run as it goes.
    std::erase(_loaded, &scene);
    scene.GetNode().Destroy();
    // Gone before the next scene is built, so that its class-wide instances make way.
    PerGame<Lifecycle>().FreeCondemned();
}

void SceneManager::UnloadAll() {
    while (Scene* scene = Top()) UnloadNow(*scene);
}

void SceneManager::DestroyEverything() {
    UnloadAll();
    _persistent->GetNode().Destroy();
    PerGame<Lifecycle>().FreeCondemned();
    // The root has no parent for `Detach` to take it from, so it is freed directly and not
    // condemned.
    _root.reset();
}

}  // namespace engine
