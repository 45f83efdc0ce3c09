#pragma once

#include <string>
#include <string_view>

#include "engine/scene/geometry.h"

namespace engine {
class Animator;
class Figure;
class Image;
class Node;
class Text;
}  // namespace engine

namespace Pawlind::theme {

using engine::Color;
using engine::Node;
using engine::Vec2;

// The colour family of a widget. Leaf is for go, buy and claim; Sky for gems and second actions; Honey for
// soul and highlights; Berry for cancel and danger; Plum for videos and magic; Grey for what is spent.
enum class Tone { Leaf, Honey, Berry, Sky, Plum, Cream, Grey };
using enum Tone;

inline constexpr Color kWhite{};
inline constexpr Color kCream = Color::Hex(0xfff4e0);
// The outline of all art, and text on cream.
inline constexpr Color kInk = Color::Hex(0x5a3217);
inline constexpr Color kSoftInk = Color::Hex(0x8f5a2b);
inline constexpr Color kNight = Color::Hex(0x3a2552);
inline constexpr Color kDimmer = Color::Hex(0x21122f, 0.76f);

// Bright enough for outlined text and for glows.
inline constexpr Color kLeaf = Color::Hex(0xa8e86a);
inline constexpr Color kHoney = Color::Hex(0xffd84d);
inline constexpr Color kBerry = Color::Hex(0xff8098);
inline constexpr Color kSky = Color::Hex(0x8fdcff);
inline constexpr Color kPlum = Color::Hex(0xc9a4f5);

// Dark enough for plain text on cream.
inline constexpr Color kLeafInk = Color::Hex(0x35852a);
inline constexpr Color kHoneyInk = Color::Hex(0xc26f05);
inline constexpr Color kBerryInk = Color::Hex(0xc42f55);
inline constexpr Color kSkyInk = Color::Hex(0x2373b3);
inline constexpr Color kPlumInk = Color::Hex(0x7446bd);

inline constexpr float kMinTextSize = 28;
inline constexpr float kMinControlSize = 90;

// The picture of a "button", "round", "card", "bar" or "ribbon" in a tone.
std::string Art(std::string_view kind, Tone tone);
// The deep shade that outlines white text on a widget of that tone.
Color OutlineOn(Tone tone);

}  // namespace Pawlind::theme
