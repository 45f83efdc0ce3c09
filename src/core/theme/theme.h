#pragma once

// All that a layout needs. Behaviours include only the widgets that they hold.
//
//     using namespace Pawlind::theme;
//     const Popup popup = AddPopup(parent, "reward", {.size = {860, 900}, .title = "Reward"});
//     AddRays(popup.panel, "rays", {0, 100});
//     AddIcon(popup.panel, "prize", {0, 100}, "icons/gem_chest", 280);
//     AddLabel(popup.panel, "amount", {0, -130}, "x50", {.style = Title});
//     AddButton(popup.panel, "claim", {0, -310}, {.size = {360, 120}, .label = "Claim", .color = Leaf});

#include "core/theme/basics.h"
#include "core/theme/buttons.h"
#include "core/theme/controls.h"
#include "core/theme/meters.h"
#include "core/theme/motions.h"
#include "core/theme/panels.h"
#include "engine/motion/animator.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/scene/node.h"
