#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "core/boot/singleton.h"
#include "engine/scene/template.h"

namespace battle {

/// Reusable copies of templates, for battles and their menus. A copy is free while it is inactive. The
/// pool outlives every scene, and tells templates apart by name.
class ObjectPool : public Pawlind::Singleton<ObjectPool> {
public:
    static constexpr const char* kName = "ObjectPool";

    /// A free copy or a new one, shown at a world position with no rotation. It stays under the pool.
    static engine::Node& GetPooledObject(const engine::Template& source, engine::Vec2 position = {});
    /// The same as the last child of `parent`, at its centre and at scale 1: a row or a card.
    static engine::Node& GetPooledObject(const engine::Template& source, engine::Node& parent);
    /// Makes copies ahead of need and gives the first. Null, with nothing made, if the template has a pool.
    static engine::Node* CreatePooledObjects(const engine::Template& source, int amount);

    /// Hides the copy and hangs it under the pool.
    static void ReleaseObject(engine::Node& copy);
    static void ReleaseChildren(engine::Node& parent);
    /// Takes back every copy, wherever it is in use.
    static void ReleaseAll();
    /// Takes back the copies in use under the pool itself, which no scene would take away with it.
    static void ReleaseLoose();

    static int CountInUse();

private:
    using Copies = std::vector<engine::Ref<engine::Node>>;

    void Init() override;
    engine::Node& MakeCopy(const engine::Template& source, Copies& copies) const;
    engine::Node& TakeFree(const engine::Template& source);
    std::vector<engine::Node*> AllCopies() const;

    std::unordered_map<std::string, Copies> _pools;
};

}  // namespace battle
