#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/geometry.h"

namespace engine {

// How a `LayoutGroup` places its children, which keep their own sizes.
struct Layout {
    // Children to a line: 1 makes a column, 0 a single row, more a grid.
    int columns = 1;
    Vec2 spacing;
    // Kept free at both sides, and at the top and the bottom.
    Vec2 padding;
    // Where the children sit in the spare room, from the bottom left (0, 0) to the top right (1, 1).
    Vec2 align{0.5f, 0.5f};
    // Whether the node's own width and height follow its children.
    bool fitWidth = false;
    bool fitHeight = false;

    static Layout Row(float spacing) { return {.columns = 0, .spacing = {spacing, 0}}; }
    static Layout Column(float spacing) { return {.columns = 1, .spacing = {0, spacing}}; }
    static Layout Grid(int columns, Vec2 spacing) { return {.columns = columns, .spacing = spacing}; }
};

// Lines up its node's active children, from the top left, whenever they change.
class LayoutGroup : public Behaviour {
public:
    explicit LayoutGroup(Layout layout) : _layout(layout) {}

    // Does now what would be done at the end of the step, for a caller that needs the positions.
    void Arrange();

    void OnLateFrame() override;

private:
    struct Line {
        std::vector<Node*> children;
        Vec2 size;
    };

    std::vector<Line> MeasureLines() const;
    void PlaceLine(const Line& line, Vec2 topLeft) const;

    Layout _layout;
    unsigned _arrangedVersion = 0;
};

}  // namespace engine
