/*
 * Turns a tone into a picture's name or an outline colour, both from one table.
 */
#include "core/theme/palette.h"

#include <array>

namespace Pawlind::theme {
namespace {

struct ToneEntry {
    std::string_view name;
    Color outline;
};

// The tone's value is the index, so the entries must keep the enum's order. Grey's pictures are
// named "disabled", as in "ui/button_disabled".
constexpr std::array<ToneEntry, 7> kTones{{
    {"leaf", Color::Hex(0x27641c)},
    {"honey", Color::Hex(0x8a4a08)},
    {"berry", Color::Hex(0x85203d)},
    {"sky", Color::Hex(0x1a5790)},
    {"plum", Color::Hex(0x43277a)},
    {"cream", kInk},
    {"disabled", Color::Hex(0x6a5f58)},
}};

const ToneEntry& EntryOf(Tone tone) {
    return kTones.at(static_cast<std::size_t>(tone));
}

}  // namespace

std::string Art(std::string_view kind, Tone tone) {
    return std::string("ui/").append(kind).append("_").append(EntryOf(tone).name);
}

Color OutlineOn(Tone tone) {
    return EntryOf(tone).outline;
}

}  // namespace Pawlind::theme
