/*
 * Lends out scene nodes built from templates and takes them back for reuse, so a battle needn't
 * build each one anew. Copies are grouped by template name, and being inactive is the sole mark of
 * a free one: hiding a copy makes it available, wherever it hangs. Taking one activates it, and
 * ReleaseObject hides it and brings it home under the pool. Copies destroyed elsewhere are weeded
 * out when their group is next searched.
 */
#include "battle/common/object_pool.h"

#include <algorithm>

#include "core/defs/string_define.h"
#include "engine/scene/scene_manager.h"
#include "platform/log.h"

namespace battle {

using engine::Node;
using engine::Template;

namespace {

// A copy goes with its scene when it is left hanging there.
bool IsGone(const engine::Ref<Node>& copy) {
    return !copy || copy->IsDestroyed();
}

}  // namespace

void ObjectPool::Init() {
    // Battles would flood the log.
    platform::SetLogEnabled(false);
    // Back on the board the free copies go, or the pool would grow with every beast that is ever met.
    engine::Scenes().changed.Connect(*this, [this] {
        const engine::Scene* top = engine::Scenes().Top();
        if (!top || top->Name() != Pawlind::StringDefine::SCENE_MAIN) return;
        for (Node* copy : GetNode().Children()) {
            if (!copy->IsActive()) copy->Destroy();
        }
        // A group without live copies is dropped whole, because CreatePooledObjects makes nothing
        // while the name is still listed.
        std::erase_if(_pools, [](const auto& pool) { return std::ranges::all_of(pool.second, IsGone); });
    });
}

Node& ObjectPool::MakeCopy(const Template& source, Copies& copies) const {
    // The copy is inactive before its contents are built, so it enters the pool as a free one.
    Node& copy = GetNode().AddChild(source.name).SetActive(false);
    engine::BuildWhole([&] { source.build(copy); });
    copies.emplace_back(copy);
    return copy;
}

Node& ObjectPool::TakeFree(const Template& source) {
    Copies& copies = _pools[source.name];
    // Dead entries must go first, as the loop below uses each copy unchecked.
    std::erase_if(copies, IsGone);
    for (const auto& copy : copies) {
        if (!copy->IsActive()) return *copy;
    }
    platform::LogWarning("The pool has no free copy of {}", source.name);
    return MakeCopy(source, copies);
}

Node& ObjectPool::GetPooledObject(const Template& source, engine::Vec2 position) {
    Node& copy = Instance()->TakeFree(source);
    // A free copy may still hang under the parent of its last use, so this brings it back under
    // the pool before it is placed.
    ReleaseObject(copy);
    return copy.SetPosition(position).SetRotation(0).SetActive(true);
}

Node& ObjectPool::GetPooledObject(const Template& source, Node& parent) {
    Node& copy = Instance()->TakeFree(source);
    copy.SetParent(parent);
    // Position, rotation and scale are all reset, since the copy may carry them over from its last
    // use.
    return copy.SetAnchoredPosition({}).SetRotation(0).SetScale(1).SetActive(true);
}

Node* ObjectPool::CreatePooledObjects(const Template& source, int amount) {
    ObjectPool& pool = *Instance();
    if (pool._pools.contains(source.name)) return nullptr;
    Copies& copies = pool._pools[source.name];
    for (int i = 0; i < amount; ++i) pool.MakeCopy(source, copies);
    return copies.empty() ? nullptr : copies.front().Get();
}

void ObjectPool::ReleaseObject(Node& copy) {
    ObjectPool* pool = Instance();
    if (!pool || copy.IsDestroyed()) return;
    copy.SetActive(false);
    // The world position is kept, so a hidden copy doesn't jump when it changes parent.
    if (copy.Parent() != &pool->GetNode()) copy.SetParent(pool->GetNode(), Node::Keep::WorldPosition);
}

void ObjectPool::ReleaseChildren(Node& parent) {
    for (Node* child : parent.Children()) ReleaseObject(*child);
}

std::vector<Node*> ObjectPool::AllCopies() const {
    std::vector<Node*> all;
    for (const auto& [name, copies] : _pools) {
        for (const auto& copy : copies) {
            if (!IsGone(copy)) all.push_back(copy.Get());
        }
    }
    return all;
}

void ObjectPool::ReleaseAll() {
    for (Node* copy : Instance()->AllCopies()) ReleaseObject(*copy);
}

void ObjectPool::ReleaseLoose() {
    const ObjectPool* pool = Instance();
    if (!pool) return;
    for (Node* copy : pool->AllCopies()) {
        // Copies lent to a parent outside the pool are left alone here.
        if (copy->IsWithin(pool->GetNode())) ReleaseObject(*copy);
    }
}

int ObjectPool::CountInUse() {
    return static_cast<int>(std::ranges::count_if(Instance()->AllCopies(), &Node::IsActive));
}

}  // namespace battle
