#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace engine {

// Calls the behaviours' hooks in their order, and frees destroyed nodes when nothing is using them.
class Lifecycle {
public:
    void Adopt(Behaviour& behaviour);
    // Brings a behaviour in line with its own switch and its node's.
    void Refresh(Behaviour& behaviour);

    // Between these, new behaviours wait for their hooks. Pairs may nest.
    void BeginBuild();
    void EndBuild();

    void RunFirstFrames();
    void RunFrameHook(void (Behaviour::*hook)());

    void Condemn(Node& node);
    void FreeCondemned();

private:
    void Show(Behaviour& behaviour);
    void Hide(Behaviour& behaviour);
    void CloseFrameGaps();

    int _buildDepth = 0;
    std::vector<Ref<Behaviour>> _underConstruction;
    std::vector<Ref<Behaviour>> _awaitingFirstFrame;
    // Null where a behaviour has been hidden since the last pass.
    std::vector<Behaviour*> _framed;
    std::vector<Ref<Node>> _condemned;
};

}  // namespace engine
