#pragma once

#include <string>

// The names of the store's keys, the scenes and the ad placements, and the tutorial's texts.
// Saved games hold the keys as they are spelt here, misspellings included.
namespace Pawlind::StringDefine {

// A key that ends in a number or an enumeration's value: Key(TIME_BOOST, 3) is "TimeBoost3".
template <typename Number>
std::string Key(const char* prefix, Number number) {
    return prefix + std::to_string(static_cast<int>(number));
}

// What the key of an empty cell holds.
inline constexpr int NULL_CELL = -99;

// The board. Cell keys take the cell's index and hold a cat id or NULL_CELL; slot keys hold a lock state.
inline constexpr char BEAST_TRANING_INDEX[] = "BeastTraningIndex";
inline constexpr char BEAST_BATTLE_INDEX[] = "BeastBattleIndex";
inline constexpr char TRANING_SLOT[] = "TrainingSlot";
inline constexpr char BATTLE_SLOT[] = "BattleSlot";
inline constexpr char BATTLE_SLOT_0[] = "BattleSlot0";
inline constexpr char BATTLE_SLOT_5[] = "BattleSlot5";
inline constexpr char FIRST_OPEN_GAME[] = "FirstOpenGame";
inline constexpr char HIGHEST_LEVEL_BEAST[] = "BeastHigest";
inline constexpr char CURRENT_SHOP_BEAST[] = "CurrentShopBeast";
inline constexpr char CHECK_POINT_OFFLINE[] = "check-point-offline";
// The gift cats still to land, in flight or waiting for room: their ids, joined by commas.
inline constexpr char GIFT_QUEUE[] = "GiftQueue";
// What the welcome-back popup has offered and not paid: the soul (decimal text) and the seconds away that
// it stands for; zeros when nothing is owed.
inline constexpr char OFFLINE_SOUL[] = "OfflineSoul";
inline constexpr char OFFLINE_SECONDS[] = "OfflineSeconds";
// The new cat whose popup has been shown and has not paid, and the levels it rose by; -1 when none.
inline constexpr char NEW_CAT_UNPAID[] = "NewCatUnpaid";
inline constexpr char NEW_CAT_LEVELS[] = "NewCatLevels";

// Spawn upgrades and the current enemy.
inline constexpr char LEVEL_BEAST[] = "LevelBeast";
inline constexpr char LEVEL_SPAM[] = "LevelSpam";
inline constexpr char LEVEL_DOUBLE_SPAWN[] = "LEVEL_DOUBLE_SPAWN";
inline constexpr char LEVEL_LEVEL_MERGE[] = "LEVEL_LEVEL_MERGE";
inline constexpr char LEVEL_MONSTER[] = "LevelMonster";
inline constexpr char MONSTER_HP[] = "MonsterHP";
// The enemy that has fallen but whose rewards are still to come, and what is left of a time jump: its
// damage (decimal text) and the seconds that this stands for.
inline constexpr char KILLED_MONSTER[] = "KilledMonster";
inline constexpr char TIME_JUMP_SOUL[] = "TimeJumpSoul";
inline constexpr char TIME_JUMP_SECONDS[] = "TimeJumpSeconds";

// The wallet: soul (decimal text), gems, stars and merge medals.
inline constexpr char MONEY_COIN[] = "MoneyCoins";
inline constexpr char MONEY_GEM[] = "MoneyGems";
inline constexpr char MONEY_MERGE[] = "MoneyMerge";
inline constexpr char AUTO_MERGE[] = "AutoMerge";

// Boosts. The first four take a BOOST number, DAILY_BOOST a DailyBoost number.
inline constexpr char TIME_BOOST[] = "TimeBoost";
inline constexpr char BOOST_TIME_UP[] = "BoostTimeUp";
inline constexpr char FREE_BOOST[] = "FreeBoost_";
inline constexpr char COUNT_DOWN_FREE_ADS[] = "CoundownFreeAds";
inline constexpr char DAILY_BOOST[] = "daily-boost-";
inline constexpr char BOOST_FREE_SLOT1[] = "BoostFreeSlot1";
inline constexpr char BOOST_FREE_SLOT2[] = "BoostFreeSlot2";
inline constexpr char BOOST_CHEST[] = "BoostChest";

// Lessons already given.
inline constexpr char HAS_TUTORIAL_FREEBOOST[] = "has_tutorial_freeboost";
inline constexpr char HAS_TUTORIAL_UPGRADE[] = "has_tutorial_upgrade";

// Ascending.
inline constexpr char HIGHER_LV_BEAST_ASCEND[] = "higher-level-before-ascend";
inline constexpr char TOTAL_DPS_ASCEND[] = "total_dps_ascend";
inline constexpr char OLD_LEVEL_ASCEND[] = "old_level_monster_ascend";

// The calendar, the star shop and the free-gem bat.
inline constexpr char TOTAL_DAY_REWARD[] = "total-day-reward";
inline constexpr char LAST_DAY_REWARD[] = "last-day-reward";
inline constexpr char TIME_REFRESH_STAR_SHOP[] = "RefreshStarShop";
inline constexpr char LIST_STAR_SHOP[] = "ListStarShop";
inline constexpr char TOTAL_FREE_VIDEO[] = "TOTAL_FREE_VIDEO";
inline constexpr char DAY_FREE_VIDEO[] = "DAY_INTERSTITIAL";

// Settings and the player. SOUND_KEY is 0 for on and 1 for off.
inline constexpr char SOUND_KEY[] = "sound-key";
inline constexpr char MUSIC_KEY[] = "music-key";
inline constexpr char KEY_PLAYER_NAME[] = "key_player_name";
inline constexpr char RATE_SUCCESS[] = "RateSuccess";
inline constexpr char VIP_POINT[] = "VIP_POINT";
inline constexpr char VIP_REWARDED[] = "VIP_REWARDED";
inline constexpr char REMOVE_VIDEO_ADS[] = "REMOVE_VIDEO_ADS";
inline constexpr char REMOVE_BANNER_ADS[] = "REMOVE_BANNER_ADS";

// Purchases in the gem shop.
inline constexpr char BUY_GEM_STATUS[] = "BUY_GEM_STATUS";
inline constexpr char BUY_MONTH_CARD[] = "BUY_MONTH_CARD";
inline constexpr char DAY_CLAIM_MONTH_CARD[] = "DAY_CLAIM_MONTH_CARD";
inline constexpr char DAY_COUNT_MONTH[] = "DAY_COUNT_MONTH";
inline constexpr char BUY_WEEK_CARD_1[] = "BUY_WEEK_CARD_1";
inline constexpr char DAY_CLAIM_WEEK_CARD_1[] = "DAY_CLAIM_WEEK_CARD_1";
inline constexpr char DAY_COUNT_WEEK_1[] = "DAY_COUNT_WEEK_1";
inline constexpr char BUY_WEEK_CARD_2[] = "BUY_WEEK_CARD_2";
inline constexpr char DAY_CLAIM_WEEK_CARD_2[] = "DAY_CLAIM_WEEK_CARD_2";
inline constexpr char DAY_COUNT_WEEK_2[] = "DAY_COUNT_WEEK_2";

// The tile puzzle's keys.
inline constexpr char TOTAL_PIECE[] = "TOTAL_PIECE";
inline constexpr char CURRENT_LEVEL[] = "CURRENT_LEVEL";
inline constexpr char LEVEL_UNLOCK[] = "LEVEL_UNLOCK";
inline constexpr char UNDO_AMOUNT[] = "UNDO_AMOUNT";
inline constexpr char COMMISSION_AMOUNT[] = "COMMISSION_AMOUNT";
inline constexpr char SHUFFLE_AMOUNT[] = "SHUFFLE_AMOUNT";
inline constexpr char REVIVE_AMOUNT[] = "REVIVE_AMOUNT";
inline constexpr char MCOIN[] = "MCOIN";
inline constexpr char LAST_DAY_TILE[] = "LAST_DAY_TILE";
inline constexpr char COUNT_TILE_TURN[] = "COUNT_TILE_TURN";
inline constexpr char COUNT_BUY_TURN[] = "COUNT_BUY_TURN";
inline constexpr char LAST_DAY_BUY_TURN[] = "LAST_DAY_BUY_TURN";
inline constexpr char PUZZLE_INDEX[] = "PUZZLE_INDEX";
// What the tile puzzle has paid and its files do not say yet (tile/levels/paid_notes.h).
inline constexpr char TILE_PAID_UNFILED[] = "TILE_PAID_UNFILED";

// Events of the tile puzzle's bus.
inline constexpr char MOVE_DONE[] = "MOVE_DONE";
inline constexpr char CHANGE_LANGUAGE[] = "CHANGE_LANGUAGE";
inline constexpr char CHANGE_ITEM[] = "CHANGE_ITEM";
inline constexpr char CHANGE_MONEY[] = "CHANGE_MONEY";
inline constexpr char CHANGE_CURRENT_POINT[] = "CHANGE_CURRENT_POINT";
inline constexpr char COLLECT_POINT[] = "COLLECT_POINT";
inline constexpr char MATCH_TILE[] = "MATCH_TILE";
inline constexpr char LEVEL_COMPLETE[] = "LEVEL_COMPLETE";
inline constexpr char CHANGE_VIP_POINT[] = "CHANGE_VIP_POINT";
inline constexpr char DAILY_GET_REWARD[] = "DAILY_GET_REWARD";
inline constexpr char CHANGE_THEME[] = "CHANGE_THEME";
inline constexpr char CHANGE_MCOIN[] = "CHANGE_MCOIN";

// Product ids of the card packs.
inline constexpr char MONTH_CARD[] = "month_card";
inline constexpr char WEEKLY_1[] = "weekly_card_1";
inline constexpr char WEEKLY_2[] = "weekly_card_2";

// Placements named in requests for a rewarded video.
inline constexpr char ADS_FREEBOOST[] = "Ads_FreeBoost";
inline constexpr char ADS_RECEIVED_BIG_BEAST[] = "Ads_Received_Big_Beast";
inline constexpr char ADS_RECEIVED_BEAST_BOOK[] = "Ads_Received_Beast_In_Book";
inline constexpr char ADS_RECEIVED_BOOST[] = "Ads_Received_Boost";
inline constexpr char ADS_RECEIVED_NEW_BEAST[] = "Ads_Received_New_Beast";
inline constexpr char ADS_OFFLINE_REWARD_X3[] = "Ads_Offline_Reward_x3";

// Scenes.
inline constexpr char SCENE_MAIN[] = "Main";
inline constexpr char SCENE_Start[] = "Start";
inline constexpr char SCENE_MAP[] = "Map";
inline constexpr char SCENE_TILE[] = "TileMonster";
inline constexpr char SCENE_CRUSH[] = "InGame";

// What the tutorials say.
inline constexpr char MGS_1[] = "Welcome to the world of cats";
inline constexpr char MGS_2[] = "Build a powerful alliance of cats against cats";
inline constexpr char MGS_3[] = "Combine cats of the same level to receive stronger cats";
inline constexpr char MGS_4[] = "Place cats on battle tiles to fight cats";
inline constexpr char MGS_5[] =
    "While attacking cats, they will drop soul fragments, attack until they have fallen all soul fragments";
inline constexpr char MGS_6[] = "Soul Fragments can be used to buy new or upgraded cats";
inline constexpr char MGS_7[] = "Good Job !!";
inline constexpr char MGS_8[] = "Now I will guide you to speed up the cats killing process";
inline constexpr char MGS_9[] =
    "Boost x2 DPS doubles the damage of all cats to cats for 5 minutes.Try it out";

}  // namespace Pawlind::StringDefine
