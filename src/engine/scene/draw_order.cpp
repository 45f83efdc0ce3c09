/*
 * Walks the top scene and the persistent one and lists what drawing, pointing or looking needs,
 * back to front. Each node derives its transform, clip, alpha, order and depth from its parent's
 * item and hands its own down to its children. The list is then sorted, and only after that can
 * everything behind a covering node be cut off the front.
 */
#include "engine/scene/draw_order.h"

#include "engine/scene/graphic.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world_zoom.h"

namespace engine {

// One walk of the visible tree, for drawing or for hit-testing, so that the two always agree.
class DrawOrder {
public:
    enum class Purpose { Drawing, Pointing, Looking };

    DrawOrder(std::vector<DrawItem>& items, Purpose purpose) : _items(items), _purpose(purpose) {}

    void Collect() {
        _items.clear();
        Scene& persistent = Scenes().Persistent();
        Scene* top = Scenes().Top();
        // The camera moves all four trees, while the zoom reaches only the two worlds. A camera at
        // x 2 shifts them by -384 canvas units before any zoom.
        const DrawItem view{.toCanvas = {.origin = persistent.Camera() * -kCanvasUnitsPerWorldUnit}};
        const auto* zoom = top ? top->World().Get<WorldZoom>() : nullptr;
        const DrawItem worldView = zoom ? Zoomed(view, zoom->Factor()) : view;
        if (top) Visit(top->World(), worldView);
        Visit(persistent.World(), worldView);
        if (top) Visit(top->Canvas(), view);
        Visit(persistent.Canvas(), view);
        // The sort has to be stable: items of equal order and depth keep the order of the walk,
        // with parents behind their children and earlier siblings behind later ones.
        if (!std::is_sorted(_items.begin(), _items.end(), IsBehind)) {
            std::stable_sort(_items.begin(), _items.end(), IsBehind);
        }
        DropCovered();
    }

private:
    static DrawItem Zoomed(const DrawItem& view, float zoom) {
        // The zoom is applied after the camera's move, so it is centred on the canvas.
        return {.toCanvas = Affine::From({}, 0, {zoom, zoom}) * view.toCanvas, .zoom = zoom};
    }

    static bool IsBehind(const DrawItem& a, const DrawItem& b) {
        // Greater depth lies further back, but only within one order.
        return a.order != b.order ? a.order < b.order : a.depth > b.depth;
    }

    static bool Covers(const DrawItem& item) {
        if (!item.node->_opaque || item.alpha < 1 || item.clip != kCanvasRect) return false;
        return item.toCanvas.Bounds(item.node->LocalRect()).Intersection(kCanvasRect) == kCanvasRect;
    }

    // Leaves out the node's children too, since the walk stops at it. Pointing does not look at
    // alpha, so a fully transparent node can still catch.
    bool IsLeftOut(const Node& node) const {
        if (!node._shown || node._scale.x == 0 || node._scale.y == 0) return true;
        if (_purpose != Purpose::Pointing) return node._alpha <= 0;
        return node._ignoresPointer || (node._children.empty() && !node._catchesPointer && !node._opaque);
    }

    void Visit(Node& node, const DrawItem& parent) {
        if (IsLeftOut(node)) return;
        // A sorting order of its own replaces the inherited one, for its children as well, and
        // frees the node from the clips above it.
        DrawItem item{.node = &node,
                      .toCanvas = parent.toCanvas * node.ToParent(),
                      .clip = node._sortingOrder ? kCanvasRect : parent.clip,
                      .alpha = parent.alpha * node._alpha,
                      .order = node._sortingOrder.value_or(parent.order),
                      .depth = parent.depth + node._depth,
                      .zoom = parent.zoom};
        Add(item);
        // Narrowed after the node itself was added, so only its children are cut.
        if (node._clipsChildren) item.clip = item.clip.Intersection(item.toCanvas.Bounds(node.LocalRect()));
        for (const auto& child : node._children) Visit(*child, item);
    }

    void Add(const DrawItem& item) {
        if (item.node->_opaque && Covers(item)) _covers.push_back(item.node);
        if (_purpose != Purpose::Drawing) {
            const bool catches = item.node->_catchesPointer || item.node->_opaque;
            if (catches || _purpose == Purpose::Looking) _items.push_back(item);
            return;
        }
        for (Graphic* graphic : item.node->_graphics) {
            if (graphic->IsLive()) _items.emplace_back(item).graphic = graphic;
        }
    }

    // With covers first found at 3 and 7, the first 7 items go. A cover without an item, such as
    // an opaque node with no live graphic when drawing, removes nothing.
    void DropCovered() {
        std::ptrdiff_t firstSeen = 0;
        for (const Node* cover : _covers) {
            const auto own = std::ranges::find(_items, cover, &DrawItem::node);
            if (own != _items.end()) firstSeen = std::max(firstSeen, own - _items.begin());
        }
        _items.erase(_items.begin(), _items.begin() + firstSeen);
    }

    std::vector<DrawItem>& _items;
    Purpose _purpose;
    std::vector<const Node*> _covers;
};

void CollectDrawItems(std::vector<DrawItem>& items) {
    DrawOrder(items, DrawOrder::Purpose::Drawing).Collect();
}

void CollectPointerTargets(std::vector<DrawItem>& items) {
    DrawOrder(items, DrawOrder::Purpose::Pointing).Collect();
}

void CollectVisibleNodes(std::vector<DrawItem>& items) {
    DrawOrder(items, DrawOrder::Purpose::Looking).Collect();
}

}  // namespace engine
