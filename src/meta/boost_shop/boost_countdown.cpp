/*
 * Turns a boost's remaining seconds into text and writes it to the label every frame. Empty text
 * stands for no time left and also hides activeObj.
 */
#include "meta/boost_shop/boost_countdown.h"

#include "core/economy/time_text.h"
#include "merge/boosts/boost_rules.h"
#include "meta/boost_shop/boost_sales.h"
#include "platform/format.h"

namespace Pawlind {

std::string BoostCountdown::Text(double seconds, Style style) {
    const int whole = BoostRules::ShownSeconds(seconds);
    if (whole <= 0) return {};
    if (style == Style::Minutes) return TimeUtil::MinutesText(whole);
    const std::string text = BoostRules::CountdownText(whole);
    // "01 days" becomes "01d"; a text without " days", such as "01:02:05", passes unchanged.
    return style == Style::ShortDays ? platform::ReplaceAll(text, " days", "d") : text;
}

engine::Routine BoostCountdown::IECountTimeBoost() {
    while (true) {
        const std::string text = Text(BoostSales::SecondsLeft(_boost), _style);
        _view.label->SetText(text);
        if (_view.activeObj) _view.activeObj->SetActive(!text.empty());
        co_await engine::NextFrame();
    }
}

}  // namespace Pawlind
