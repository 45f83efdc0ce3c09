/*
 * Walks the game along fixed routes, calling back at each named stop, and collects the stops that
 * could not be reached. A route is a string of words that a Walk splits and carries out one by
 * one, starting from the board. Taps and waits poll a fresh Screen until the wanted control turns
 * up or patience runs out. A failure becomes a MissedStop, so one broken route does not keep the
 * others from being walked. GoTo uses the same routes to reach a single stop and stays there.
 */
#include "drive/tour.h"

#include <span>

#include "drive/way_back.h"
#include "engine/scene/node.h"
#include "platform/format.h"

namespace drive {
namespace {

// Each route starts on the board. "=name" is a stop, and any other word is the end of the path of a control
// to tap. "list/*" is the first control inside "list"; "?name" waits, as long as a battle can last, for that
// control without tapping it; "~Title" turns the carousel to the mode whose title begins so; "+3" lets
// three seconds pass.
constexpr std::string_view kScreenRoutes[] = {
    "=board menu =side_menu entries/settings =settings log_out =log_out",
    "menu entries/settings exit =exit",
    "menu entries/quests =daily_quests missions_tab =missions",
    "menu entries/daily =calendar",
    "menu entries/rate =rating dislike =feedback",
    "menu entries/vip =vip",
    "menu entries/ascend =ascend",
    "top/profile =profile buttons/login =profile_login",
    "bottom/upgrade =upgrades",
    "bottom/boost =boost_shop",
    "bottom/book =book_cats enemies_tab =book_enemies heroes_tab =book_heroes",
    "bottom/star_shop =star_shop slot0/select =star_order",
    "soul/add =soul_shop",
    "bottom/shop =gem_shop ToggleCoin =web_shop ShopItem_0/buy =web_payment",
    "open_big_cat =big_cat",
    "hud/battle =modes open_beasts =beasts cards/content/* =beast_detail panel/close to_team =team_editor",
    "hud/battle open_beasts to_shop =beast_chests tabs/items =beast_items",
    "hud/battle ~Crush enter =map region0 =stages stage7/info =stage_info",
    "hud/battle ~Crush enter open_rewards =chapter_rewards",
    "hud/battle ~Tile enter =tile_levels",
};

// Unlike the routes above, these fight, buy and spin on their way. In the second one, "?retreat"
// waits until the battle offers its retreat button, and "+3" lets it run on before the stop is
// reported. Adjacent literals are joined as they stand, so the blank after "=battle" is what
// separates it from "retreat".
constexpr std::string_view kPlayRoutes[] = {
    "hud/battle ~Crush enter region0 stage7/sweep =sweep",
    "hud/battle ~Crush enter region0 stage7/battle =preparation start_battle ?retreat +3 =battle "
    "retreat =retreat no ?buttons/stats =battle_result buttons/stats =battle_statistics",
    "hud/battle open_beasts to_shop Silver/buy ?reveal/next =chest_reveal",
    "hud/battle ~Tile enter cards/content/* ?pile/* =tile_level pause =tile_pause quit =tile_quit",
    "menu entries/ascend by_gems ok ?to_wheel =ascended to_wheel =wheel spin ?collect =wheel_prize collect",
};

// Limits the turns in TurnCarousel, so it has to grow with the number of modes for each title to
// be looked at.
constexpr int kModes = 3;
constexpr double kSettleSeconds = 0.6;
constexpr double kGlanceSeconds = 0.25;
constexpr double kTapPatience = 3;
constexpr double kWaitPatience = 150;

// Paths are compared by their letters and digits alone.
std::string Plain(std::string_view path) {
    std::string plain;
    // The letter is unsigned because std::tolower is undefined for negative values, which bytes
    // beyond ASCII can have as plain char. Slashes stay: "Side_Menu/log-out" becomes
    // "sidemenu/logout".
    for (const unsigned char letter : path) {
        if (letter != '_' && letter != '-') plain += static_cast<char>(std::tolower(letter));
    }
    return plain;
}

bool Matches(const SeenControl& control, std::string_view target) {
    const std::string path = Plain(control.node->Path());
    // The slash in front makes the first name match whole: "exit" fits "menu/exit" but not
    // "menu/noexit".
    const std::string end = "/" + Plain(target);
    return end.ends_with('*') ? path.find(end.substr(0, end.size() - 1)) != std::string::npos
                              : path.ends_with(end);
}

engine::Vec2 Await(Driver& driver, std::string_view target, double patience) {
    for (double waited = 0; waited < patience; waited += kGlanceSeconds) {
        // A new Screen for each look, since one is good only until the next step. The first match
        // wins, so several fitting controls are no error here, unlike in Screen::Locate. A
        // patience of 3 seconds allows 12 looks, a quarter of a second apart.
        for (const SeenControl& control : Screen().Controls()) {
            if (Matches(control, target)) return control.position;
        }
        driver.Wait(kGlanceSeconds);
    }
    throw CommandError(fmt::format("{} cannot be reached", target));
}

void TurnCarousel(Driver& driver, std::string_view title) {
    for (int turn = 0; turn < kModes; ++turn) {
        // Looks before it turns, so a carousel already on the right mode is not touched.
        if (platform::Join(Screen().TextsOf("mode/title"), "").starts_with(title)) return;
        driver.TapAt(Await(driver, "modes/next", kTapPatience));
        driver.Wait(kSettleSeconds);
    }
    throw CommandError(fmt::format("the carousel has no {}", title));
}

// A walk along the words of one route.
class Walk {
public:
    Walk(Driver& driver, std::string_view route) : _driver(driver), _words(platform::Split(route, ' ')) {}

    bool Passes(std::string_view stop) const {
        return std::ranges::count(_words, "=" + std::string(stop)) > 0;
    }

    // Goes to the end, or to the stop `last`. Something that pops up by itself can get in the way, so a
    // walk that is held up starts over once.
    std::optional<MissedStop> Go(const AtStop& atStop, std::string_view last = {}) {
        // The second attempt runs only after a miss, and its result is the one returned.
        return Try(atStop, last) ? Try(atStop, last) : std::nullopt;
    }

private:
    std::optional<MissedStop> Try(const AtStop& atStop, std::string_view last) {
        // Stands outside the handler in Take, so an error thrown here is not turned into a missed
        // stop.
        ReturnToBoard(_driver);
        for (std::size_t at = 0; at < _words.size(); ++at) {
            const std::string& word = _words[at];
            if (word.starts_with('=')) {
                // On a second attempt the stops already reported are passed in silence. If "=board
                // menu =side_menu entries/settings =settings" fails at its fourth word, _reached
                // is 3, so the retry reports only "settings". GoTo passes an empty callback.
                if (at >= _reached && atStop) atStop(word.substr(1));
                _reached = std::max(_reached, at + 1);
                if (word.substr(1) == last) break;
            } else if (const auto problem = Take(word)) {
                // The miss is filed under the stop that the walk was heading for, not under the
                // word that failed.
                return MissedStop{NextStop(at), *problem};
            }
        }
        return std::nullopt;
    }

    std::optional<std::string> Take(const std::string& word) try {
        if (word.starts_with('?')) {
            Await(_driver, word.substr(1), kWaitPatience);
        } else if (word.starts_with('+')) {
            // std::stod accepts the leading plus, so the word is parsed whole. The settling time
            // below is added to it: "+3" takes 3.6 seconds.
            _driver.Wait(std::stod(word));
        } else if (word.starts_with('~')) {
            TurnCarousel(_driver, word.substr(1));
        } else {
            _driver.TapAt(Await(_driver, word, kTapPatience));
        }
        _driver.Wait(kSettleSeconds);
        return std::nullopt;
    } catch (const CommandError& error) {
        return error.what();
    }

    std::string NextStop(std::size_t at) const {
        while (at < _words.size() && !_words[at].starts_with('=')) ++at;
        // Words after the last stop, such as the final "collect" of the wheel route, lead back to
        // the board, so a failure there is reported as "board".
        return at < _words.size() ? _words[at].substr(1) : "board";
    }

    Driver& _driver;
    std::vector<std::string> _words;
    // The stops before this word have been reported.
    std::size_t _reached = 0;
};

std::vector<MissedStop> Tour(Driver& driver, std::span<const std::string_view> routes, const AtStop& atStop) {
    std::vector<MissedStop> missed;
    for (const std::string_view route : routes) {
        if (const auto miss = Walk(driver, route).Go(atStop)) missed.push_back(*miss);
    }
    // Each walk begins with a return, but the last one needs this to leave the game on the board.
    ReturnToBoard(driver);
    return missed;
}

}  // namespace

std::vector<MissedStop> TourScreens(Driver& driver, const AtStop& atStop) {
    return Tour(driver, kScreenRoutes, atStop);
}

std::vector<MissedStop> TourPlay(Driver& driver, const AtStop& atStop) {
    return Tour(driver, kPlayRoutes, atStop);
}

void GoTo(Driver& driver, std::string_view stop) {
    std::vector<std::string_view> routes(std::begin(kScreenRoutes), std::end(kScreenRoutes));
    // The play routes come last, so a stop found in both lists is reached without playing.
    routes.insert(routes.end(), std::begin(kPlayRoutes), std::end(kPlayRoutes));
    for (const std::string_view route : routes) {
        Walk walk(driver, route);
        if (!walk.Passes(stop)) continue;
        // Only the first route that passes the stop is tried. The walk ends at the stop with no
        // return to the board, which leaves the game there for the caller.
        if (const auto miss = walk.Go({}, stop)) throw CommandError(miss->stop + ": " + miss->reason);
        return;
    }
    throw CommandError(fmt::format("the tour has no stop {}", stop));
}

}  // namespace drive
