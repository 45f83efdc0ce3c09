#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/defs/enum_define.h"

namespace platform {
class JsonView;
}

namespace Pawlind {

// One boost of the shop.
struct BoostData {
    std::string Name;
    std::string Description;
    std::string Icon;
    std::string IconFree;  // shown for a free boost; the same as Icon unless the table gives another
    float Time = 0;        // seconds that it lasts; for a soul pack, the seconds of damage that it pays
    int Price = 0;         // gems
    int Free = 0;          // where the row's count of free uses starts
};

using BoostDictionary = std::map<BOOST, BoostData>;

// Every boost of the shop.
struct BoostConfig {
    BoostDictionary Boost;

    // Null only for a value that is not one of BOOST's.
    const BoostData* GetBoost(BOOST boost) const;

    static BoostConfig Read(const platform::JsonView& list);
};

// One offer of a free boost.
struct BoostFree {
    std::string Name;
    FREEBOOST FreeBoost = FREEBOOST::WOOD_BOX;
    std::string ImgNormal;  // the slot button's picture
    std::string ImgDodad;   // the same while it blinks
    std::string ImgIcon;
    std::string ImgIconMaxBoost;
    int TimeFreeBoost = 0;  // seconds that the slot button stays
};

// The free boosts on offer, each at the position of its kind's number.
struct FreeBoostConfig {
    std::vector<BoostFree> ListBoost;

    const BoostFree& GetRandomBoost() const;
    // Null for a position outside the list.
    const BoostFree* GetBoost(int index) const;

    static FreeBoostConfig Read(const platform::JsonView& list);
};

}  // namespace Pawlind
