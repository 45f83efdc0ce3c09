#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace sheets {

// One square of a contact sheet.
struct Cell {
    std::string caption;
    // Puts its subject into the square's node.
    std::function<void(engine::Node&)> fill;
};

// A grid of cells, which runs over as many pages as it needs.
struct Sheet {
    std::string name;
    int columns = 0;
    std::vector<Cell> cells;
};

// "skins-<group>", "pictures-<folder>", "animations-<figure>" and "particles", for all the game's art.
std::vector<Sheet> AllSheets();

}  // namespace sheets
