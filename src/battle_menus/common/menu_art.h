#pragma once

#include <string>
#include <string_view>

#include "battle/data/beast_template.h"
#include "core/theme/palette.h"

// The pictures and colours that all the battle menus give to the same things.
namespace battle {

inline constexpr const char* kMedalIcon = "battle_icons/reward_medal";

const BeastTemplate& TemplateOf(BeastId beastId);
/// Shows the beast's head. A beast that has none leaves the picture as it is.
void ShowBeastIcon(engine::Image& image, BeastId beastId);
/// Shows the whole beast, idling.
void ShowBeastFigure(engine::Figure& figure, BeastId beastId);
/// Fits any beast to a box as tall as its node, which it may overreach sideways up to `reach` times that.
/// Fitted by its widest part, a beast with spread wings or a long weapon would look far smaller than the
/// rest.
engine::Figure& FitBeastByHeight(engine::Figure& figure, float reach);

/// The tile ticket for a price in those, else the gem.
std::string CurrencyIcon(CurrencyType currencyType);
Pawlind::theme::Tone ElementTone(Element element);
/// Bright enough for outlined text.
engine::Color RarityColor(Rarity rarity);

/// A built-in text, with pictures in place of its numbered sprites.
std::string MenuText(std::string_view key);

}  // namespace battle
