#pragma once

namespace battle {

/// Reads every table of the battle mode and checks that the pictures, figures, animations, effects and
/// skills they name are there and suit the rules. Throws an AssetError at the first that does not.
void CheckContent();

}  // namespace battle
