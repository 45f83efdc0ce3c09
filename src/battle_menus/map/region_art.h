#pragma once

#include <algorithm>
#include <array>
#include <string>

#include "battle/data/stage_datas.h"

/// The pictures of each region. One beyond the last looks like the last.
namespace battle::RegionArt {

inline std::string Name(int region) {
    constexpr std::array<const char*, kChapterCount> kNames{"meadow", "shore", "peak", "temple", "hollow"};
    return kNames.at(static_cast<std::size_t>(std::clamp(region, 0, kChapterCount - 1)));
}

inline std::string Island(int region) {
    return "map/region_" + Name(region);
}

/// Fills the canvas.
inline std::string Backdrop(int region) {
    return "map/backdrop_" + Name(region);
}

}  // namespace battle::RegionArt
