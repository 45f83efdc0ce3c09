#pragma once

#include <array>

// Saved games hold these as numbers: add new values at the end.
namespace battle {

// clang-format off
enum class BeastId {
    Atlantus, BlackBeard, BugonautArcher, Chaos, GrooVine, IceKnight, Kage, Magmus, MechaValken, Neko,
    RobinHood, Spike, Thorn, VulcanArcher, BlueFish, Valkyrie, Pirato, Akwa, Misty, Scud, MonkeyKing,
    LeafBlade, Furiosa, SiegFried, OneEye, FrostQueen, Onyx, Merlinus, Circle, DarkHunter, Vlad, Sorrow,
};

/// `All` and `Self` are only ever the aim of a team buff.
enum class Element { None, Dark, Fire, Grass, Water, Light, All, Self };

enum class BeastClass {
    Samurai, Brawler, Knight, Archer, Barbarian, Ranger, Mage, Lancer, Rougue, Gunner, Support, None,
};

enum class Rarity { Rare, Common, Epic, Legend, Boss };
enum class GenderType { None, Male, Female };
enum class MoveType { None, Ground, Fly };

/// Passive abilities and on-hit effects.
enum class AbilityType {
    None, AntiPoison, AutoShield, CriticalDamageFlyingTargets, ExtraLoot, Evade, Silence, AntiStun, Poison,
    AntiFreeze, Revive, KnockBack, AntiBurn, Stun, Burn, BulletEvade, Slowdown, LifeSteal, Piercing, Crusher,
    Disarm, Freeze, Splash, AntiKnockBack, SummonOnDeath, HitCombo, BlockDamage, FreezeExplode, SnowmanCurse,
    Wounded, DarkAndLight, EvadeSplashDamage, Root, AtkPerSec,
};

enum class Status {
    None, Stun, Freeze, FreezeExplode, KnockBack, HitCombo, Poison, SlowSpeed, SlowDown, Burn, Root,
};

/// The lines of the stat sheet. Their names are text keys of LangManager.
enum class StatNames {
    Atk, Hp, Def, CritRate, CriteDamage, AtkPerSec, AtkRange, MoveSpeed, EffectResistance, FrenzyChance,
    DodgeRate, StunChance, StunTime, AoERadius, AoEDmg, UltimateAtk, KnightShieldHP, BonusLoot, FreezeChance,
    FreezeTime, FreezeExplotionDmg, BurnChance, BurnTime, BurnDmg, PoisonChance, PoisonTime, PoisonDmg,
};

/// Odd values act on the own team, even values above 0 on the other.
enum class TeamBuff {
    None, Hp, EnemyHp, Def, EnemyDef, Atk, EnemyAtk, MoveSpeed, EnemyMoveSpeed, CritFactor, EnemyCritFactor,
    FreezeDuration, EnemyFreezeDuration, AtkPerSec, EnemyAtkPerSec, ChanceSpawnFrenzy, EnemyChanceSpawnFrenzy,
    MakeFreezeExplode, EnemyMakeFreezeExplode,
};

/// The first 32 are medals of the beast with the same number.
enum class RewardType {
    Atlantus, BlackBeard, BugonautArcher, Chaos, GrooVine, IceKnight, Kage, Magmus, MechaValken, Neko,
    RobinHood, Spike, Thorn, VulcanArcher, BlueFish, Valkyrie, Pirato, Akwa, Misty, Scud, MonkeyKing,
    LeafBlade, Furiosa, SiegFried, OneEye, FrostQueen, Onyx, Merlinus, Circle, DarkHunter, Vlad, Sorrow,
    Gold, Gem, PlayAmount, SweepAmount, AutoMerge, BoostDPS, BoostTime, PackSoul, Undo, Shuffle, Commit,
    Revive, MergeMedal, TileTicket, EXP, CommonMedalMonster, RandomMedalMonster, None,
};

enum class ShopItemType {
    None, DarkHunter, Merlinus, Atlantus, Furiosa, Groovine, Scud, SweepTicket, CommonRune, EpicRune,
    NatureRune, VikingRune, Navarre, Assassin, Ice, Solar, Valken, Voodoo,
};
// clang-format on

enum class CurrencyType { None, PlayAmount, SweepAmount, Tile, Gem };
enum class ChestType { None, Fortune, Premium, Silver, MonsterWater, MonsterGrass, MonsterFire, MagicMedal };

enum class Team { My, Enemy };
enum class EntityType { None, Beast, Gate };
enum class BeastState { None, Move, Attack, Pause };
enum class ShieldType { ShieldMerlinus };
enum class GameState { None, Start, Win, Lose };
enum class EffectPos { HpTip, TargetTip };
enum class EffectExplodeType { None, CurPos, TargetFoot };
enum class BulletEffOrder { Start, PrevMove, Move, End };

enum class EnableType { FromListMonster, FromListEditTeam, InTeamEditTeam };
enum class BeastInTeamSlotType { BeastInfo, Empty, Lock };
enum class MonsterAtributeType { MoveType, GenderType, ElementType, ClassType, AbilityType };
enum class PrepareSlotType { None, Empty, Lock, DontHaveBeast };

inline constexpr int kBeastCount = static_cast<int>(BeastId::Sorrow) + 1;

/// Every beast, in numeric order.
inline constexpr auto kAllBeasts = [] {
    std::array<BeastId, kBeastCount> ids{};
    for (int i = 0; i < kBeastCount; ++i) ids[i] = static_cast<BeastId>(i);
    return ids;
}();

constexpr Team OtherTeam(Team team) {
    return team == Team::My ? Team::Enemy : Team::My;
}

/// Whether the reward is medals of one particular beast.
constexpr bool IsBeastReward(RewardType type) {
    return static_cast<int>(type) < kBeastCount;
}

constexpr BeastId BeastOfReward(RewardType type) {
    return static_cast<BeastId>(type);
}

constexpr RewardType RewardOfBeast(BeastId beastId) {
    return static_cast<RewardType>(beastId);
}

}  // namespace battle
