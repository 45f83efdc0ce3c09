/*
 * Works out a node's size and position from its parent's rectangle, and stores its drawing
 * settings. The size is the span between the anchors plus `_extraSize`, and `RefreshSize` passes a
 * change down the branch. Positions are kept relative to the anchor, so they follow the parent
 * without any update.
 */
#include "engine/scene/node.h"

namespace engine {

Vec2 Node::AnchorPoint() const {
    if (!_parent) return {};
    const Vec2 fraction = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
    // In a 200 by 100 parent with a centred pivot, anchors at {0, 0} give {-100, -50}.
    return (fraction - _parent->_pivot) * _parent->_size;
}

Vec2 Node::AnchorSpan() const {
    return _parent ? (_anchorMax - _anchorMin) * _parent->_size : Vec2{};
}

void Node::RefreshSize() {
    const Vec2 size = AnchorSpan() + _extraSize;
    if (std::exchange(_size, size) == size) return;
    ++_layoutVersion;
    TouchParentLayout();
    for (const auto& child : _children) child->RefreshSize();
}

void Node::TouchParentLayout() {
    if (_parent) ++_parent->_layoutVersion;
}

Node& Node::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    RefreshSize();
    return *this;
}

Node& Node::Stretch(Vec2 inset) {
    // Set before `SetAnchors`, which refreshes the size: an inset of 10 in a parent 200 wide gives
    // 200 - 20 = 180.
    _extraSize = inset * -2;
    _anchoredPosition = {};
    return SetAnchors({0, 0}, {1, 1});
}

Node& Node::SetSize(Vec2 size) {
    _extraSize = size - AnchorSpan();
    RefreshSize();
    return *this;
}

Node& Node::SetPosition(Vec2 world) {
    return SetLocalPosition(_parent ? _parent->WorldToLocal(world) : world * kCanvasUnitsPerWorldUnit);
}

Node& Node::SetPivot(Vec2 pivot) {
    // The size and anchored position stay, so with both anchors together the rectangle shifts: 100
    // wide, it spans -50 to 50 about a pivot of 0.5, but 0 to 100 from a pivot of 0.
    _pivot = pivot;
    return *this;
}

Node& Node::SetAnchoredPosition(Vec2 position) {
    _anchoredPosition = position;
    return *this;
}

Node& Node::SetScale(Vec2 scale) {
    _scale = scale;
    return *this;
}

Node& Node::SetRotation(float degrees) {
    _rotation = degrees;
    return *this;
}

Node& Node::SetAlpha(float alpha) {
    _alpha = alpha;
    return *this;
}

Node& Node::SetSortingOrder(std::optional<int> order) {
    _sortingOrder = order;
    return *this;
}

Node& Node::SetDepth(float depth) {
    _depth = depth;
    return *this;
}

Node& Node::SetClipsChildren(bool clips) {
    _clipsChildren = clips;
    return *this;
}

Node& Node::SetOpaque(bool opaque) {
    _opaque = opaque;
    return *this;
}

Node& Node::SetIgnoresPointer(bool ignores) {
    _ignoresPointer = ignores;
    return *this;
}

Node& Node::SetCatchesPointer(bool catches) {
    _catchesPointer = catches;
    return *this;
}

}  // namespace engine
