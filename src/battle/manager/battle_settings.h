#pragma once

#include <vector>

#include "battle/data/records.h"
#include "battle/rules/stat_helper.h"
#include "engine/scene/geometry.h"

namespace battle {

/// Where things are on the field, in world units.
struct FieldLayout {
    engine::Vec2 myGate;
    engine::Vec2 enemyGate;
    /// The heights of the lanes. The first ground lane is the lowest on the screen.
    std::vector<float> laneGround;
    std::vector<float> laneFly;
    float landBottom = 0;  // A projectile that falls below this has landed.
    float landTop = 0;     // Where rain from the sky starts.
    float axeSmash = 0;    // The height from which a giant axe swings.
    float cameraX = 0;     // Where the camera starts.
};

/// Switches for trying things out. All are off in the shipped game.
struct DebugSwitches {
    bool fakeMonster = false;  // The teams are the two lists below; an empty list is two random beasts.
    std::vector<MonsterData> fakeMyBeasts;
    std::vector<MonsterData> fakeEnemyBeasts;
    bool offMy = false;  // That side gets no beasts and no gate.
    bool offEnemy = false;
    bool offCache = false;      // The pools are not warmed.
    bool offSkill0102 = false;  // Attacks are acted but never fired.
    bool fakeDamage = false;    // All damage is 1, and the clock all but endless.
};

/// The settings of the battle scene, from config/battle/field.json.
struct BattleSettings {
    FieldLayout field;
    std::vector<DmgByElement> dmgByElements;
    float HpRatio = 1;
    float DefRatio = 1;
    float AtkRatio = 1;
    int battleSeconds = 120;
    float spawnSeconds = 2;     // Between two beasts of a side entering.
    float respawnSeconds = 60;  // By the wall clock.
    int fakeSkill2 = 6;         // First-skill attacks between two uses of the second.
    DebugSwitches debug;

    static const BattleSettings& Packaged();
};

}  // namespace battle
