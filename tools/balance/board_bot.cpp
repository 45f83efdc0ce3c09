/*
 * Plays the merge board through simulated touches and records how far a new account gets. After
 * the tutorial it repeats one cycle: answer whatever covers the board, make one move, note new
 * cats and enemies. It reads the game's state directly and leaves the choice of merges and
 * upgrades to the move finders, but acts only by taps and drags. The cycle ends at the wanted
 * enemy or when the time is up.
 */
#include "balance/board_bot.h"

#include <algorithm>
#include <array>

#include "balance/board_moves.h"
#include "core/defs/string_define.h"
#include "core/economy/utils.h"
#include "core/store/player_prefs_helper.h"
#include "drive/driver.h"
#include "drive/login.h"
#include "merge/board/game_manager.h"
#include "merge/enemies/enemy_manager.h"
#include "merge/hud/ui_manager.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/log.h"

namespace balance {

using namespace Pawlind;
using Store = PlayerPrefsHelper;

namespace {

// The pause after a drag, a tap on the buy button, and any other move.
constexpr double kDragPause = 0.25;
constexpr double kBuyPause = 0.1;
constexpr double kPause = 0.5;
// Long enough for the battle mode's lessons, which come as an interruption.
constexpr double kPopupPatience = 600;
// Below this many pairs the bot merges by hand and keeps its automatic merges.
constexpr int kPairsWorthAMedal = 4;

// What answers a lesson or a popup, in the order of preference.
constexpr std::array kAnswers{"lesson_take", "lesson_ok", "spot",      "yay",       "ok",   "close",
                              "cancel",      "message",   "next_text", "focus_tap", "back", "next"};
// Indexed by the value of UpgradeItemType in Upgrade, so the order must match that enum.
constexpr std::array kUpgradeRows{"spawn_level", "spawn_time", "double_spawn", "level_merge"};

int EnemyLevel() {
    return EnemyManager::Instance()->CurrentEnemyID() + 1;
}

// Ends the run with an exception that lists the path of each control on screen, to show where the
// player got stuck.
[[noreturn]] void GiveUp(std::string_view target) {
    std::string offered;
    for (const drive::SeenControl& control : drive::Screen().Controls())
        offered += " " + control.node->Path();
    throw drive::CommandError(fmt::format("found no way to {}; on offer:{}", target, offered));
}

/// A player at the merge board: reads it as the eye would, and changes it only through the finger.
class BoardBot {
public:
    explicit BoardBot(drive::Driver& driver) : _driver(driver), _start(platform::Now()) {}

    BoardRun Play(int enemyLevel, double hours) {
        FollowTutorial();
        // The time is refreshed only in NoteNovelties, after the move, so a run can exceed its
        // hours by one cycle.
        while (EnemyLevel() < enemyLevel && _run.seconds < hours * 3600) {
            ClearTheWay();
            Move();
            NoteNovelties();
        }
        // Below level 30 reaching the enemy is enough; from 30 on the ascent must succeed too. A
        // run that ran out of time does not try it.
        _run.reachedGoal = EnemyLevel() >= enemyLevel && (enemyLevel < kFirstAscendLevel || Ascend());
        return _run;
    }

private:
    void FollowTutorial() {
        AnswerUntil("tap_hand");
        _driver.Tap("buy");
        _driver.Tap("buy");
        for (const auto& [from, to] :
             {std::pair{"merge0", "merge1"}, {"merge1", "battle2"}, {"merge0", "battle2"}}) {
            // Each drag waits for its own hand, since lessons may come between them.
            AnswerUntil("drag_hand");
            _driver.Drag(from, to);
            _driver.Wait(kPause);
        }
    }

    // Answers whatever is asked until `target` can be seen.
    void AnswerUntil(std::string_view target) {
        // Counts only the pauses made here, half a second each, so patience ends after about 1200
        // rounds.
        for (double waited = 0; !drive::Screen().Shows(target); waited += kPause) {
            if (waited > kPopupPatience) GiveUp(target);
            // Stops at the first answer that could be tapped, so each round makes at most one tap
            // and then looks at the screen afresh.
            std::ranges::any_of(kAnswers, [this](const char* name) { return TapIfOffered(name); });
            _driver.Wait(kPause);
        }
    }

    // The first merge cell serves as the sign that nothing hides the board.
    void ClearTheWay() { AnswerUntil("merge0"); }

    bool TapIfOffered(std::string_view name) {
        // Compares the node's own name, not its path, and taps the first control that bears it.
        for (const drive::SeenControl& control : drive::Screen().Controls()) {
            if (control.node->Name() != name) continue;
            _driver.TapAt(control.position);
            return true;
        }
        return false;
    }

    // Makes one move, the first that applies: a free boost, an upgrade, a stronger cat for battle,
    // a new cat, an automatic merge, a merge by hand. If none does, it lets time pass so that
    // income can grow. The order matters, as later choices are not even looked for once one is
    // found.
    void Move() {
        const HudView& hud = UIManager::Instance()->View();
        if (drive::Screen().Shows("take") && TapIfOffered("take")) {
            Count(_run.freeBoosts, kPause);
        } else if (const auto upgrade = FindUpgrade()) {
            Upgrade(*upgrade);
        } else if (const auto promotion = FindPromotion()) {
            Drag(*promotion);
            _driver.Wait(kDragPause);
        } else if (HasFreeCell() && hud.buy->IsInteractable()) {
            _driver.TapAt(PlaceOf(hud.buy->GetNode()));
            // With nothing stored, one automatic merge counts as available.
            Count(_run.buys, kBuyPause);
        } else if (CountPairs() >= kPairsWorthAMedal && Store::GetInt(StringDefine::AUTO_MERGE, 1) > 0 &&
                   hud.autoMerge->IsInteractable()) {
            _driver.TapAt(PlaceOf(hud.autoMerge->GetNode()));
            Count(_run.medalMerges, kPause);
        } else if (const auto merge = FindMerge()) {
            Drag(*merge);
            Count(_run.merges, kDragPause);
        } else {
            _driver.Wait(kPause);
        }
    }

    static engine::Vec2 PlaceOf(const engine::Node& node) {
        // Nodes give world units, while the driver's touches take canvas units.
        return node.Position() * engine::kCanvasUnitsPerWorldUnit;
    }

    void Drag(const CatMove& move) {
        _driver.DragAt(PlaceOf(move.from->GetNode()), PlaceOf(move.to->GetNode()));
    }

    void Count(int& moves, double pause) {
        ++moves;
        _driver.Wait(pause);
    }

    // A popup may come in between; the next move then clears it away.
    void Upgrade(UpgradeItemType type) {
        if (!TapIfOffered(UIManager::Instance()->View().upgrade->GetNode().Name()))
            return _driver.Wait(kPause);
        _driver.Wait(kPause);
        const std::string buy = fmt::format("{}/buy", kUpgradeRows.at(static_cast<std::size_t>(type)));
        // The row may be hidden by something that came up meanwhile. Nothing is counted then, and
        // whatever is open is cleared before the next move.
        if (!drive::Screen().Shows(buy)) return;
        _driver.Tap(buy);
        Count(_run.upgrades, kPause);
    }

    bool Ascend() {
        ClearTheWay();
        for (const char* button : {"menu", "ascend", "free", "ok"}) {
            _driver.Tap(button);
            _driver.Wait(1);
        }
        // The account started without any ascent, so a total above zero proves that this one
        // worked.
        return Utils::GetTotalAscend() > 0;
    }

    void NoteNovelties() {
        _run.seconds = platform::Now().SecondsSince(_start);
        // The stored level counts from zero, the noted one from one.
        NoteRise("cat", _bestCat, Store::GetInt(StringDefine::HIGHEST_LEVEL_BEAST) + 1);
        NoteRise("enemy", _bestEnemy, EnemyLevel());
    }

    // Notes a level once, when it first exceeds the best so far. A jump from 3 to 5 gives a single
    // entry for 5, and level 1 is not noted since both bests start there.
    void NoteRise(std::string_view kind, int& best, int level) {
        if (level <= best) return;
        best = level;
        _run.novelties.push_back({.seconds = _run.seconds,
                                  .what = fmt::format("{} {}", kind, level),
                                  .spawnLevel = BoardRules::StoredSpawnCat() + 1,
                                  .gems = Utils::GetCurrentRubyMoney(),
                                  .stars = Store::GetInt(StringDefine::MONEY_MERGE)});
    }

    drive::Driver& _driver;
    platform::DateTime _start;
    BoardRun _run;
    int _bestCat = 1;
    int _bestEnemy = 1;
};

}  // namespace

BoardRun PlayBoard(std::uint64_t seed, int enemyLevel, double hours) {
    // Declared before the driver so that it is destroyed after it; the simulated host keeps its
    // files there until then.
    const platform::TempFolder folder;
    GameOptions options{.host = platform::HostOptions::Simulated(folder.Path())};
    options.host.seed = seed;
    options.localBackend.cheapPasswords = true;
    drive::Driver driver(options);
    platform::SetLogEnabled(false);
    drive::LogIn(driver, "bot@example.com", "secret1");
    // The clock for the run starts when the bot is constructed, so the login does not count.
    return BoardBot(driver).Play(enemyLevel, hours);
}

}  // namespace balance
