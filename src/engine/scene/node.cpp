/*
 * Keeps the tree's ownership, order and visibility, and tells `Lifecycle` which behaviours a
 * change affects. A parent owns its children through `_children`, while `_parent` is a plain back
 * pointer, so a move takes the node out with `Detach` and puts it into a list again. `_shown`
 * caches `_active` combined with the parent's `_shown`, and `RefreshShown` updates it for a whole
 * branch. Destroyed nodes stay in the tree, inactive, until `Lifecycle` frees them.
 */
#include "engine/scene/node.h"

#include "engine/scene/graphic.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/per_game.h"

namespace engine {
namespace {

struct Census {
    int nodes = 0;
};

}  // namespace

Node::Node(std::string name) : _name(std::move(name)) {
    ++PerGame<Census>().nodes;
}

Node::~Node() {
    --PerGame<Census>().nodes;
}

int Node::LiveCount() {
    return PerGame<Census>().nodes;
}

// For example, the canvas of the persistent scene gives "Persistent/canvas", without "root".
std::string Node::Path() const {
    // The root above the scenes is left out.
    return _parent && _parent->_parent ? _parent->Path() + "/" + _name : _name;
}

Node& Node::AddChild(std::string name, Vec2 position, Vec2 size) {
    Node& child = *_children.emplace_back(new Node(std::move(name)));
    child._parent = this;
    child._shown = _shown;
    ++_layoutVersion;
    return child.SetAnchoredPosition(position).SetSize(size);
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    children.reserve(_children.size());
    for (const auto& child : _children) {
        // Destroyed children are left out here, and so by `Find`, though `ChildCount` and `Child`
        // still include them until they are freed.
        if (!child->_destroyed) children.push_back(child.get());
    }
    return children;
}

Node* Node::Find(std::string_view name) const {
    for (Node* child : Children()) {
        if (Node* found = child->_name == name ? child : child->Find(name)) return found;
    }
    return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

// Needs a parent. Dropping the returned pointer frees the node and all below it.
std::unique_ptr<Node> Node::Detach() {
    const auto place = _parent->_children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    _parent->_children.erase(place);
    TouchParentLayout();
    _parent = nullptr;
    return self;
}

void Node::SetParent(Node& parent, Keep keep) {
    // Moving a node into itself or its own branch would make a cycle, so nothing happens.
    if (parent.IsWithin(*this)) return;
    // Read under the old parent, whose transform it depends on.
    const Vec2 position = Position();
    std::unique_ptr<Node> self = Detach();
    parent._children.push_back(std::move(self));
    _parent = &parent;
    TouchParentLayout();
    RefreshSize();
    if (keep == Keep::WorldPosition) SetPosition(position);
    RefreshShown();
}

int Node::SiblingIndex() const {
    int index = 0;
    while (&_parent->Child(index) != this) ++index;
    return index;
}

void Node::SetSiblingIndex(int index) {
    Node& parent = *_parent;
    std::unique_ptr<Node> self = Detach();
    // The bounds hold for the list without this node: with three children, `BringToFront` passes
    // 3, which is clamped to 2, the end.
    parent._children.insert(parent._children.begin() + std::clamp(index, 0, parent.ChildCount()),
                            std::move(self));
    _parent = &parent;
}

void Node::BringToFront() {
    SetSiblingIndex(_parent->ChildCount());
}

void Node::Destroy() {
    if (std::exchange(_destroyed, true)) return;
    PerGame<Lifecycle>().Condemn(*this);
    SetActive(false);
}

void Node::DestroyChildren() {
    for (Node* child : Children()) child->Destroy();
}

Node& Node::SetActive(bool active) {
    active = active && !_destroyed;
    if (std::exchange(_active, active) != active) {
        TouchParentLayout();
        RefreshShown();
    }
    return *this;
}

void Node::RefreshShown() {
    // The whole branch is marked before any hook runs, so that every hook sees the finished state.
    std::vector<Behaviour*> affected;
    MarkShown(affected);
    for (Behaviour* behaviour : affected) PerGame<Lifecycle>().Refresh(*behaviour);
}

void Node::MarkShown(std::vector<Behaviour*>& affected) {
    const bool shown = _active && (!_parent || _parent->_shown);
    // An unchanged flag leaves everything below unchanged too, so the walk stops here.
    if (std::exchange(_shown, shown) == shown) return;
    for (const auto& behaviour : _behaviours) affected.push_back(behaviour.get());
    for (const auto& child : _children) child->MarkShown(affected);
}

void Node::Attach(std::unique_ptr<Behaviour> behaviour, bool hasFrameHooks) {
    Behaviour& added = *_behaviours.emplace_back(std::move(behaviour));
    added._node = this;
    added._hasFrameHooks = hasFrameHooks;
    if (auto* graphic = dynamic_cast<Graphic*>(&added)) _graphics.push_back(graphic);
    // Runs at once, even during a build, and before `OnCreate`. `_node` must be set by then, as
    // `Scene` adds children to its node here.
    added.OnAttach();
    PerGame<Lifecycle>().Adopt(added);
}

}  // namespace engine
