#pragma once

#include <memory>
#include <string_view>

namespace engine {

class FigureData;

// Reads a figure with all that it includes, as docs/ART.md describes. Throws AssetError.
std::unique_ptr<FigureData> ReadFigureFile(std::string_view name);

// Reads every figure on another thread, so that no step of this game has to.
void ReadFiguresAhead();

}  // namespace engine
