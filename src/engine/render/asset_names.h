#pragma once

#include <string>
#include <vector>

namespace engine {

// The sorted names of everything of one kind that is packaged with the game.
std::vector<std::string> PictureNames();
std::vector<std::string> FigureNames();
std::vector<std::string> ParticleEffectNames();

}  // namespace engine
