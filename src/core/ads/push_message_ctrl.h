#pragma once

#include "core/boot/singleton.h"

namespace Pawlind {

// The place of a push-messaging service. It outlives every scene, and sends and receives nothing.
class PushMessageCtrl : public engine::Behaviour {
public:
    void OnFirstFrame() override { KeepAcrossScenes(GetNode()); }
};

}  // namespace Pawlind
