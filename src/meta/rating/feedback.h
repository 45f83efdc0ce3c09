#pragma once

#include <string>

#include "engine/scene/routine.h"
#include "engine/ui/input_field.h"
#include "platform/http.h"

namespace Pawlind {

/// The form that carries a player's comment, with the facts of the device.
platform::FormFields FeedbackForm(const std::string& comment);

/// Posts a comment, stores whether it arrived, and empties the field that it was typed into.
engine::Routine PostRate(std::string comment, engine::Ref<engine::InputField> input);

}  // namespace Pawlind
