#pragma once

#include <string>
#include <vector>

namespace pictures {

// What breaks the house rules on the screen now: text that spills out of its box or off the canvas, text
// that is drawn too small, and controls too low for a finger. One line for each.
std::vector<std::string> FindBlemishes();

}  // namespace pictures
