#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/geometry.h"

namespace engine {

class Graphic;

// A scene object: a named, anchored rectangle in a tree, carrying behaviours. Children draw over their
// parent, in order. Everything is in canvas units except `Position`, which is in world units.
class Node final : public Object {
public:
    ~Node() override;

    // --- The tree

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // The names from the scene down, joined by "/".
    std::string Path() const;

    // `position` is its centre's offset from this node's centre.
    Node& AddChild(std::string name, Vec2 position = {}, Vec2 size = {});
    Node* Parent() const { return _parent; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& Child(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
    // A copy, so children may be moved or destroyed while it is walked.
    std::vector<Node*> Children() const;
    // The first node of that name below this one, depth first.
    Node* Find(std::string_view name) const;
    bool IsWithin(const Node& ancestor) const;

    enum class Keep { Local, WorldPosition };
    // Becomes the last child of `parent`.
    void SetParent(Node& parent, Keep keep = Keep::Local);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void BringToFront();

    // Hides it now and frees it, with all below it, at the end of the step.
    void Destroy();
    void DestroyChildren();
    bool IsDestroyed() const { return _destroyed; }

    // Its own switch. It is shown while it and all above it are active.
    bool IsActive() const { return _active; }
    bool IsShown() const { return _shown; }
    Node& SetActive(bool active);

    // --- Behaviours

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto behaviour = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *behaviour;
        Attach(std::move(behaviour), !kHasNoFrameHooks<T>);
        return added;
    }
    template <class T>
    T* Get() const {
        for (const auto& behaviour : _behaviours) {
            if (auto* found = dynamic_cast<T*>(behaviour.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> all;
        Collect(all, false);
        return all;
    }
    // These look at this node too, and at hidden ones.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (std::size_t i = 0; !found && i < _children.size(); ++i) found = _children[i]->GetInChildren<T>();
        return found;
    }
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> all;
        Collect(all, true);
        return all;
    }

    // --- Placement

    // Anchors are fractions of the parent's rectangle from its bottom left; both start at its centre.
    Node& SetAnchor(Vec2 anchor) { return SetAnchors(anchor, anchor); }
    // Anchors that lie apart make the size follow the parent's.
    Node& SetAnchors(Vec2 min, Vec2 max);
    // Fills the parent, less `inset` on each side.
    Node& Stretch(Vec2 inset = {});
    // The fraction of its own rectangle that it stands on, turns about and scales about.
    Vec2 Pivot() const { return _pivot; }
    Node& SetPivot(Vec2 pivot);
    Vec2 Size() const { return _size; }
    Node& SetSize(Vec2 size);
    Rect LocalRect() const { return {-_pivot * _size, (Vec2{1, 1} - _pivot) * _size}; }

    // The pivot's offset from the anchor.
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    Node& SetAnchoredPosition(Vec2 position);
    // The pivot's offset from the parent's pivot.
    Vec2 LocalPosition() const { return AnchorPoint() + _anchoredPosition; }
    Node& SetLocalPosition(Vec2 position) { return SetAnchoredPosition(position - AnchorPoint()); }
    // The pivot in world units.
    Vec2 Position() const { return LocalToWorld({}); }
    Node& SetPosition(Vec2 world);

    Vec2 Scale() const { return _scale; }
    Node& SetScale(Vec2 scale);
    Node& SetScale(float scale) { return SetScale(Vec2{scale, scale}); }
    // Degrees, anticlockwise.
    float Rotation() const { return _rotation; }
    Node& SetRotation(float degrees);

    Vec2 LocalToWorld(Vec2 local) const { return ToScene().Apply(local) / kCanvasUnitsPerWorldUnit; }
    Vec2 WorldToLocal(Vec2 world) const { return ToScene().Unapply(world * kCanvasUnitsPerWorldUnit); }
    Affine ToParent() const { return Affine::From(LocalPosition(), _rotation, _scale); }
    // From its own coordinates to the scene's, in canvas units.
    Affine ToScene() const { return _parent ? _parent->ToScene() * ToParent() : ToParent(); }

    // Changes whenever its size changes, or its children's number, order, sizes or switches do.
    unsigned LayoutVersion() const { return _layoutVersion; }

    // --- Drawing and hit-testing. All but the last hold for everything below it too.

    float Alpha() const { return _alpha; }
    Node& SetAlpha(float alpha);
    // Lifts it out of the tree's order and its parents' clipping: higher draws later. A scene's canvas
    // has 0 and its world `kWorldSortingOrder`. No value puts it back.
    Node& SetSortingOrder(std::optional<int> order);
    // Within one sorting order, the greater depth draws first. It adds to the parent's.
    Node& SetDepth(float depth);
    Node& SetClipsChildren(bool clips);
    // Promises that its own graphic, while it spans the canvas at full alpha, hides all behind it.
    Node& SetOpaque(bool opaque);
    Node& SetIgnoresPointer(bool ignores);
    // Whether its own rectangle stops the pointer. Pointer handlers turn this on for themselves.
    Node& SetCatchesPointer(bool catches);

    // The nodes alive in this game, for finding leaks.
    static int LiveCount();

private:
    friend class Lifecycle;
    friend class SceneManager;
    friend class DrawOrder;

    template <class T>
    static constexpr bool kHasNoFrameHooks = requires {
        { &T::OnFrame } -> std::same_as<void (Behaviour::*)()>;
        { &T::OnLateFrame } -> std::same_as<void (Behaviour::*)()>;
    };

    explicit Node(std::string name);
    template <class T>
    void Collect(std::vector<T*>& all, bool deep) const {
        for (const auto& behaviour : _behaviours) {
            if (auto* found = dynamic_cast<T*>(behaviour.get())) all.push_back(found);
        }
        for (std::size_t i = 0; deep && i < _children.size(); ++i) _children[i]->Collect(all, true);
    }
    void Attach(std::unique_ptr<Behaviour> behaviour, bool hasFrameHooks);
    std::unique_ptr<Node> Detach();
    void RefreshShown();
    void MarkShown(std::vector<Behaviour*>& affected);
    Vec2 AnchorPoint() const;
    Vec2 AnchorSpan() const;
    void RefreshSize();
    void TouchParentLayout();

    std::string _name;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Behaviour>> _behaviours;
    std::vector<Graphic*> _graphics;

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _anchoredPosition;
    // What the size has over the span between the anchors.
    Vec2 _extraSize;
    Vec2 _size;
    Vec2 _scale{1, 1};
    float _rotation = 0;
    float _alpha = 1;
    float _depth = 0;
    std::optional<int> _sortingOrder;
    unsigned _layoutVersion = 0;

    bool _active = true;
    bool _shown = true;
    bool _destroyed = false;
    bool _clipsChildren = false;
    bool _opaque = false;
    bool _ignoresPointer = false;
    bool _catchesPointer = false;
};

}  // namespace engine
