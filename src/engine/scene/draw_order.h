#pragma once

#include <vector>

#include "engine/scene/geometry.h"

namespace engine {

class Graphic;
class Node;

// A node as the player sees it this step.
struct DrawItem {
    Node* node = nullptr;
    // Only set by `CollectDrawItems`.
    Graphic* graphic = nullptr;
    Affine toCanvas;
    Rect clip = kCanvasRect;
    // Its node's alpha times all above it.
    float alpha = 1;
    int order = 0;
    float depth = 0;
    // The scale at which its scene is drawn.
    float zoom = 1;
};

// Refills `items` with the visible graphics, back to front: the top scene's and the persistent ones.
void CollectDrawItems(std::vector<DrawItem>& items);
// Refills `items` with the nodes that catch the pointer, in the same order.
void CollectPointerTargets(std::vector<DrawItem>& items);
// Refills `items` with every visible node, in the same order.
void CollectVisibleNodes(std::vector<DrawItem>& items);

}  // namespace engine
