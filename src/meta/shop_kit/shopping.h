#pragma once

#include <string>

/// What the shops do alike.
namespace Pawlind::Shopping {

/// The ids under which the confirm dialog remembers "Don't ask again".
enum Question { kBoostRowQuestion = 3, kSoulShopQuestion = 4, kBoostShopQuestion = 5 };

/// Spends the gems if the player has them; otherwise it turns the player down and gives false.
bool Pay(int gems, Question question);
/// Offers the gem shop with that message, or where there is none shows a toast.
void TurnDown(Question question, const std::string& message);

/// "5 minutes", "1 hour", "15 days": in the largest unit that goes into it evenly.
std::string DurationText(int seconds);

}  // namespace Pawlind::Shopping
