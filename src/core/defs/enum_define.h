#pragma once

#include <cstdint>

// Saved games hold these as numbers: add new values at the end.
namespace Pawlind::EnumDefine {

// The three game types: the merge board, the tile puzzle and the team battle.
enum class GameType { Beast, Tile, Crush };

// The kinds of advertisement.
enum class ADSTYPE { Rewarded, Interstitial };

// Boosts that are bought or won. SPAWN_LEVEL_* raise the merge step; LEVEL_HIGHER_* the spawned cat.
enum class BOOST : std::uint8_t {
    DAMAGE_BOOST_1,
    DAMAGE_BOOST_2,
    DAMAGE_BOOST_3,
    DAMAGE_BOOST_4,
    SERVARAL_SOUL,
    PACK_SOUL,
    CHEST_SOUL,
    SPAWN_LEVEL_1,
    SPAWN_LEVEL_2,
    SPAWN_LEVEL_3,
    AUTO_MERGE_1,
    AUTO_MERGE_2,
    FEW_MERGE_MEDAL,
    SEVERAL_MERGE_MEDAL,
    PILE_MERGE_MEDAL,
    LEVEL_HIGHER_1,
    LEVEL_HIGHER_2,
    LEVEL_HIGHER_3,
    SPAWN_FASTER_1,
    SPAWN_FASTER_2,
    SPAWN_FASTER_3,
    PILE_SOUL
};

// How a row of the boost shop is paid for.
enum class BOOSTTYPE : std::uint8_t { CASH, FREE, ADS };

// Boosts that the board offers for nothing.
enum class FREEBOOST : std::uint8_t { WOOD_BOX, SOUL, MERGE_LEVEL, SPAWN_LEVEL, SPAWN_TIME, DPS, AUTO_MERGE };

// The heroes of the collection book.
enum class HERO : std::uint8_t { ARIAS, DAVEY, LILIN, YUNA, LOTUS, LUCID, QUAN, KOA, TONG };

// A hero's sex.
enum class SEX : std::uint8_t { MALE, FEAMALE };

// A hero's rarity.
enum class RARITY : std::uint8_t { COMMON, EPIC, RARE };

// The kinds of pooled particle effect.
enum class FXTYPE : std::uint8_t { HEALING_HP, GET_HIT, ENEMY_DEAD, BEAST_MERGE, NEW_BEAST };

// The screens of the main scene.
enum class SCREEN : std::uint8_t {
    UPGRADE,
    CONFIRM,
    VICTORY,
    BOOST,
    BOOK,
    FADE_SCR,
    TOOLTIP_ENEMY,
    NEW_BEAST,
    IAP,
    SHOP_SOUL,
    BIG_BEAST,
    STAR_SHOP,
    UPGRADE_TUTORIAL,
    ASCEND,
    SETTING,
    RATING,
    VIP,
    BATTLE,
    TEAM_BUILD,
    TEMP
};

// The one-shot sounds of the merge game.
enum class SOUND : std::uint8_t {
    BEAST_ATTACK,
    BEAST_SPAM,
    BOSS_DIE,
    BUTTON_CLICK,
    BOSS_BUFF_HP,
    BEAST_MERGE,
    BEAST_NEW,
    TileClick
};

// What a day of the login calendar pays.
enum class DailyRewardType { SOUL, MERGE, TIME_JUMP, BOOST_CHEST, GEM, AUTO_MERGE, STAR };

// Items kept for later use in the boost shop.
enum class DailyBoost { BOOST_CHEST, TIME_JUMP_2H, TIME_JUMP_4H, TIME_JUMP_8H };

// The kinds of daily quest.
enum class DailyQuest {
    Merge,
    FreeBoost,
    Upgrade,
    QuickBuyBeast,
    UseMedalMerge,
    Ascend,
    DefeatBoss,
    WatchAds,
    UseAutoMerge,
    BuyStarShop,
    None
};

// The kinds of long-running mission.
enum class Mission {
    RaidBoss,
    UnlockBeast,
    ReachStar,
    GetBeast,
    UpgradeLevelSpawn,
    UpgradeTimeSpawn,
    ActiveFreeBoost,
    SpendGem,
    UseMergeMedal,
    ActiveDpsBoost,
    ActiveSpawnTime,
    ActiveAutoMerge,
    KillEnemies,
    Ascend,
    None
};

// The card packs of the gem shop.
enum class ShopPack { Month, Week1, Week2 };

// The spawn upgrades.
enum class UpgradeItemType { LevelSpawn, TimeSpawn, DoubleSpawn, LevelMerge };

// Prizes hidden among the tiles; the values are tile types in the level files.
enum class TileLoot {
    Soul = 20,
    AutoMerge,
    Dps,
    SpawnTime,
    BoostChest,
    Gem,
    Star,
    MedalMerge,
    Robin,
    MCoin,
    Undo,
    Commit,
    Shuffle,
    Revive,
    Chaos
};

}  // namespace Pawlind::EnumDefine

namespace Pawlind {

// DailyBoost and ShopPack are also the names of behaviours, so those two keep their prefix.
using EnumDefine::ADSTYPE;
using EnumDefine::BOOST;
using EnumDefine::BOOSTTYPE;
using EnumDefine::DailyQuest;
using EnumDefine::DailyRewardType;
using EnumDefine::FREEBOOST;
using EnumDefine::FXTYPE;
using EnumDefine::GameType;
using EnumDefine::HERO;
using EnumDefine::Mission;
using EnumDefine::RARITY;
using EnumDefine::SCREEN;
using EnumDefine::SEX;
using EnumDefine::SOUND;
using EnumDefine::TileLoot;
using EnumDefine::UpgradeItemType;

}  // namespace Pawlind
