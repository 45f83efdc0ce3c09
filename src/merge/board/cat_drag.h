#pragma once

#include "engine/ui/pointer.h"
#include "merge/board/beast_item.h"

namespace Pawlind {

/// The double of a cat that follows the finger, and what comes of dropping it. The cat itself stays in its
/// cell until the double has arrived.
class CatDrag : public engine::Behaviour {
public:
    struct View {
        /// Stands at the double's feet and carries `figure`.
        engine::Ref<engine::Node> cat;
        engine::Ref<engine::Figure> figure;
    };

    explicit CatDrag(View view) : _view(std::move(view)) {}

    void Begin(BeastItem& source, const engine::Pointer& pointer);
    /// These two do nothing unless a cat is held.
    void Follow(const engine::Pointer& pointer);
    void Release(const engine::Pointer& pointer);
    /// Gives the drag up if it began at that cell, whose cat is about to change.
    void LetGoOf(const BeastItem& cell);

private:
    void Lift();
    BoardRules::Drop Judge(const BeastItem* target) const;
    engine::Routine Fly(engine::Vec2 to, engine::Ref<BeastItem> target);
    void Arrive(BeastItem* target);
    void End();

    View _view;
    engine::Ref<BeastItem> _source;
    // From the cat's feet to the finger, in world units.
    engine::Vec2 _offset;
    engine::RoutineHandle _flight;
    bool _held = false;
};

}  // namespace Pawlind
