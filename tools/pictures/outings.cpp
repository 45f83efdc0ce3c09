/*
 * Holds the table of scripted sessions and gives out a view of it. A session is a name, the save
 * it starts from and a script that is cut at its semicolons and run from left to right. Each step
 * starts on the screen that the one before it left, so the order of steps and the waits between
 * them matter as much as the steps themselves.
 */
#include "pictures/outings.h"

namespace pictures {
namespace {

// The compiler joins neighbouring string literals with nothing between them, so a piece must end
// in a semicolon where a command ends, or two commands run into one. Spaces around a command are
// trimmed. The name starts the file name of each picture, so it has to be unique, and so does each
// "=name" within a script. "new" has no save and signs up on its way; the others log in first.
constexpr Outing kOutings[] = {
    {"new", "",
     "=loading; until Start; wait 1; =title; tap start; wait 0.6; =log_in; tap to_sign_up;"
     "tap sign_up; wait 0.6; =sign_up; wait 3; login cat@example.com tuna;"
     "until message/box/continue; =welcome; tap message; until message/box/continue; tap message;"
     "until tap_hand; wait 0.5; =lesson_buy; tap buy; tap buy; until message/box/continue; tap message;"
     "until drag_hand; wait 0.5; =lesson_merge; drag merge0 merge1; until yay; wait 1; =new_cat"},
    {"screens", "middle_game", "login cat@example.com tuna; tour screens"},
    {"play", "middle_game", "login cat@example.com tuna; tour play"},
    {"extras", "middle_game",
     "login cat@example.com tuna; away 7200; wait 1; =offline_reward; go board; tap unlock_merge; wait 0.6;"
     "=question; tap question/panel/ok; wait 0.6; =notice; go profile; tap rename; wait 0.6; =profile_name;"
     "go profile; tap website; wait 0.6; =profile_register; go daily_quests; tap row2/collect; wait 1; "
     "=quest_reward;"
     "go beast_chests; tap Fortune/buy; wait 0.6; =fortune_chest"},
    {"tiles", "middle_game",
     "login cat@example.com tuna; go tile_level; tap pile/2/23; wait 1; tap pause; wait 0.6; tap quit;"
     "wait 0.6; tap yes; wait 0.6; tap level1/play; wait 0.6; =play_on; tap continue; until time_up 400;"
     "wait 0.6; =time_up; tap video; wait 0.6; tap commission; wait 1; pick; wait 1; tap revive;"
     "wait 1.5; pick; until level_complete; wait 1; =level_complete"},
    {"defeat", "beast_keeper",
     "login cat@example.com tuna; tap hud/battle; wait 0.6; tap enter; until region0; tap region0; wait 0.6;"
     "tap stage1/battle; wait 0.6; tap start_battle; wait 0.5; =battle_loading; until ultimate_vlad 12;"
     "tap retreat; wait 0.6; tap yes; until lose; wait 1; =battle_lost"},
    {"full", "full_board",
     "login cat@example.com tuna; wait 1; tap buy; until full_hint 4; wait 0.5; =full_board"},
    {"gifts", "first_free_boost",
     "login cat@example.com tuna; until lesson_take 185; wait 0.6; =lesson_free_boost; tap lesson_take;"
     "until lesson_ok; wait 0.6; =free_boost; tap lesson_ok; until sky/bat; tap sky/bat; wait 0.6; "
     "=bat_offer"},
    {"world", "before_battle_mode",
     "login cat@example.com tuna; drag merge0 merge1; until new_cat/yay; wait 1; tap new_cat/yay;"
     "until bubble/line; wait 1; =lesson_world; tap next_text; until focus_tap; wait 0.6; =lesson_focus"},
    {"late", "late_game",
     "login cat@example.com tuna; wait 5; tour screens; go map; tap region3; wait 0.6; tap stage37/info;"
     "wait 0.6; =stage_rewards; tap stage_info/panel/close; tap stage37/battle; wait 0.6; =preparation;"
     "tap start_battle; wait 9; =fight; go tile_levels; tap level26/play; wait 2; =tile_level; pick; wait 1; "
     "=out_of_room"},
    {"ending", "last_enemy",
     "login cat@example.com tuna; until game_over/panel/continue 300; wait 1; =game_over"},
};

}  // namespace

// The table is static, so the span stays valid for as long as the program runs.
std::span<const Outing> Outings() {
    return kOutings;
}

}  // namespace pictures
