#pragma once

#include <string>

#include "core/theme/palette.h"
#include "engine/scene/node.h"

/// The pieces that the shops' layouts share.
namespace Pawlind::theme {

/// The size of a list that fills a page's width, and of the items in it.
inline constexpr float kShopListWidth = 1040;
inline constexpr float kShopItemWidth = 1000;

enum class Currency { Soul, Gems, Stars };

/// A counter that keeps itself up to date, named "soul", "gems" or "stars".
void AddBalance(Node& parent, Vec2 at, Currency currency, float width = 290);

/// A ribbon between the items of a list.
Node& AddListHeading(Node& list, std::string name, const std::string& title, Tone color);
/// A line of tiles in a list.
Node& AddListShelf(Node& list, std::string name, float height);
/// The width of each of `count` tiles on such a line.
float ShelfTileWidth(int count);

}  // namespace Pawlind::theme
