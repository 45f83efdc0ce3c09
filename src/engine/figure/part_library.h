#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

// Colours by the names that parts give them in var(--name).
using Palette = std::map<std::string, std::string, std::less<>>;

// The drawings that a figure's slots are put together from.
class PartLibrary {
public:
    // Adds the parts of a packaged SVG file, replacing those of the same id. Throws AssetError.
    void Load(const std::string& assetPath);

    // A small SVG document of just these parts and what they refer to, in these colours.
    // Throws AssetError for an unknown part or colour.
    std::string Compose(const std::vector<std::string>& parts, const Palette& colors, float pageWidth,
                        float pageHeight) const;

private:
    std::string Definitions(const std::vector<std::string>& parts) const;

    std::map<std::string, std::string, std::less<>> _parts;
};

}  // namespace engine
