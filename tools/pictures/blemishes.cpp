/*
 * Measures what is drawn on the current screen and returns a line for each text or control that
 * breaks a limit. One walk over the visible items serves both checks: text goes to CheckText, and
 * a node that is also among the reachable controls has its height compared with the minimum.
 */
#include "pictures/blemishes.h"

#include "core/theme/palette.h"
#include "drive/screen.h"
#include "engine/render/text.h"
#include "engine/scene/node.h"
#include "platform/format.h"

namespace pictures {
namespace {

using namespace engine;
using Pawlind::theme::kMinControlSize;
using Pawlind::theme::kMinTextSize;

// Leaves room for rounding, and for what pulses a little.
constexpr float kTolerance = 0.97f;

// Maps an upright line one unit long to the canvas and takes its height, so an unrotated item
// drawn at half size gives 0.5.
float Scale(const DrawItem& item) {
    return item.toCanvas.Bounds(Rect{{0, 0}, {0, 1}}).Size().y;
}

// A link in a sentence is as high as its line.
bool IsLink(const Node& control) {
    return control.Name() == "hit_area";
}

// An item whose clip is narrower than the canvas is passed over, since its text may run past the
// edge without being seen there. Only the left and right edges are tested.
bool LeavesTheCanvas(const DrawItem& item, const Text& text) {
    const bool isClipped = item.clip.Size().x < kCanvasSize.x;
    return !isClipped && std::ranges::any_of(text.CharacterBoxes(), [&](const CharacterBox& box) {
        const Rect drawn = item.toCanvas.Bounds(box.rect);
        return drawn.min.x < kCanvasRect.min.x || drawn.max.x > kCanvasRect.max.x;
    });
}

void CheckText(const DrawItem& item, const Text& text, std::vector<std::string>& found) {
    const auto report = [&](std::string_view fault) {
        found.push_back(fmt::format("{} {}: \"{}\"", item.node->Path(), fault, text.PlainText()));
    };
    const float size = text.FittedSize() * Scale(item);
    if (text.Overflows()) report("overflows");
    if (LeavesTheCanvas(item, text)) report("leaves the canvas");
    if (size < kMinTextSize * kTolerance) report(fmt::format("is drawn at {:.0f}", size));
}

}  // namespace

std::vector<std::string> FindBlemishes() {
    const drive::Screen screen;
    const std::vector<drive::SeenControl> controls = screen.Controls();
    std::vector<DrawItem> items;
    CollectVisibleNodes(items);
    std::vector<std::string> found;
    for (const DrawItem& item : items) {
        const Text* text = item.node->Get<Text>();
        // Text that is still fading, by its node or by its own colour, is left out.
        if (text && text->IsLive() && !text->GetText().empty() && item.alpha * text->GetColor().a > 0.99f) {
            CheckText(item, *text, found);
        }
        const float height = item.node->LocalRect().Size().y * Scale(item);
        if (height < kMinControlSize * kTolerance && !IsLink(*item.node) &&
            std::ranges::count(controls, item.node, &drive::SeenControl::node) > 0) {
            found.push_back(fmt::format("{} is {:.0f} high", item.node->Path(), height));
        }
    }
    return found;
}

}  // namespace pictures
