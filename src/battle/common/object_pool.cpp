#include "battle/common/object_pool.h"

#include <algorithm>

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

// Battles would flood the log.
void ObjectPool::Init() {
    platform::SetLogEnabled(false);
}

Node& ObjectPool::MakeCopy(const Template& source, Copies& copies) const {
    Node& copy = GetNode().AddChild(source.name).SetActive(false);
    engine::BuildWhole([&] { source.build(copy); });
    copies.emplace_back(copy);
    return copy;
}

Node& ObjectPool::TakeFree(const Template& source) {
    Copies& copies = _pools[source.name];
    std::erase_if(copies, IsGone);
    for (const auto& copy : copies) {
        if (!copy->IsActive()) return *copy;
    }
    platform::LogWarning("The pool has no free copy of {}", source.name);
    return MakeCopy(source, copies);
}

Node& ObjectPool::GetPooledObject(const Template& source, engine::Vec2 position) {
    Node& copy = Instance()->TakeFree(source);
    ReleaseObject(copy);
    return copy.SetPosition(position).SetRotation(0).SetActive(true);
}

Node& ObjectPool::GetPooledObject(const Template& source, Node& parent) {
    Node& copy = Instance()->TakeFree(source);
    copy.SetParent(parent);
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
        if (copy->IsWithin(pool->GetNode())) ReleaseObject(*copy);
    }
}

int ObjectPool::CountInUse() {
    return static_cast<int>(std::ranges::count_if(Instance()->AllCopies(), &Node::IsActive));
}

}  // namespace battle
