/*
 * Measures the active children into lines, sizes the node if the layout asks for it, then places
 * the lines from the top down. The node's layout version tells whether anything has changed, so a
 * late frame without a change does no work.
 */
#include "engine/ui/layout_group.h"

#include "engine/scene/node.h"

namespace engine {

void LayoutGroup::OnLateFrame() {
    if (_arrangedVersion != GetNode().LayoutVersion()) Arrange();
}

std::vector<LayoutGroup::Line> LayoutGroup::MeasureLines() const {
    std::vector<Line> lines;
    for (Node* child : GetNode().Children()) {
        if (!child->IsActive()) continue;
        // A group inside this one may be about to change its size.
        if (auto* inner = child->Get<LayoutGroup>()) inner->OnLateFrame();
        // With 0 columns no line is ever full, since a line holds at least one child by the time
        // it is checked; all children stay in one row.
        if (lines.empty() || std::ssize(lines.back().children) == _layout.columns) lines.emplace_back();
        Line& line = lines.back();
        line.size.x += child->Size().x + (line.children.empty() ? 0 : _layout.spacing.x);
        line.size.y = std::max(line.size.y, child->Size().y);
        line.children.push_back(child);
    }
    return lines;
}

void LayoutGroup::Arrange() {
    Node& node = GetNode();
    const std::vector<Line> lines = MeasureLines();
    // Starts one spacing short, because the loop adds one per line: heights 20 and 30 with spacing
    // 5 give -5 + 25 + 35 = 55.
    Vec2 block{0, lines.empty() ? 0 : -_layout.spacing.y};
    for (const Line& line : lines)
        block = {std::max(block.x, line.size.x), block.y + line.size.y + _layout.spacing.y};

    const Vec2 padded = block + _layout.padding * 2;
    node.SetSize({_layout.fitWidth ? padded.x : node.Size().x, _layout.fitHeight ? padded.y : node.Size().y});

    const Vec2 corner = node.LocalRect().min + _layout.padding + (node.Size() - padded) * _layout.align;
    float top = corner.y + block.y;
    for (const Line& line : lines) {
        // A grid's short last line stays under its columns; a column aligns each child.
        const float indent = _layout.columns == 1 ? (block.x - line.size.x) * _layout.align.x : 0;
        PlaceLine(line, {corner.x + indent, top});
        top -= line.size.y + _layout.spacing.y;
    }
    // Read last, so that the group's own resizing and placing do not set off another round.
    _arrangedVersion = node.LayoutVersion();
}

void LayoutGroup::PlaceLine(const Line& line, Vec2 topLeft) const {
    float left = topLeft.x;
    for (Node* child : line.children) {
        const float bottom = topLeft.y - line.size.y + (line.size.y - child->Size().y) * _layout.align.y;
        child->SetLocalPosition(Vec2{left, bottom} + child->Pivot() * child->Size());
        left += child->Size().x + _layout.spacing.x;
    }
}

}  // namespace engine
