/*
 * Reads the battle's settings from the packaged JSON table and refuses values the rules can't work
 * with. Load reads the field first, because the number of ground lanes bounds the lanes that the
 * debug teams may name; then it checks the ratios and times and reads the element factors and
 * debug switches. Each complaint is raised on the JSON value at fault. Callers get the result
 * through Packaged, which loads it once.
 */
#include "battle/manager/battle_settings.h"

#include "battle/data/read_enum.h"
#include "engine/scene/read_point.h"

namespace battle {
namespace {

using engine::ReadPoint;
using platform::JsonView;

FieldLayout ReadField(const JsonView& table) {
    FieldLayout field{.myGate = ReadPoint(table["myGate"]),
                      .enemyGate = ReadPoint(table["enemyGate"]),
                      .laneGround = table["groundLanes"].Floats(),
                      .laneFly = table["flyingLanes"].Floats(),
                      .landBottom = table["landBottom"].Float(),
                      .landTop = table["landTop"].Float(),
                      .axeSmash = table["axeSmash"].Float(),
                      .cameraX = table["cameraX"].Float()};
    if (field.laneGround.size() < 4) table["groundLanes"].Fail("needs at least four lanes");
    if (field.laneFly.empty()) table["flyingLanes"].Fail("needs a lane");
    // Compares distances along x, with the own gate on the left. Gates at 0 and 20 let the camera
    // start at 8, which is 8 from one and 12 from the other; at 11 it would be 11 and 9, and fail.
    if (field.enemyGate.x - field.cameraX < field.cameraX - field.myGate.x) {
        table["cameraX"].Fail("must be nearer to the own gate than to the enemy's");
    }
    return field;
}

std::vector<MonsterData> ReadTeam(const JsonView& rows, int laneCount) {
    std::vector<MonsterData> team;
    for (const JsonView& row : rows.Items()) {
        team.push_back({ReadEnum<BeastId>(row["id"]), row.IntOr("level", 0), row.IntOr("star", 0),
                        row.IntOr("lane", -1)});
        // A row that names no lane gets -1, which passes. With four ground lanes, -1 to 3 are
        // accepted and 4 is refused.
        if (team.back().laneIndex < -1 || team.back().laneIndex >= laneCount) row["lane"].Fail("is no lane");
    }
    return team;
}

DebugSwitches ReadDebug(const JsonView& table, int laneCount) {
    return {.fakeMonster = table["fakeMonster"].Bool(),
            .fakeMyBeasts = ReadTeam(table["fakeMyBeasts"], laneCount),
            .fakeEnemyBeasts = ReadTeam(table["fakeEnemyBeasts"], laneCount),
            .offMy = table["offMy"].Bool(),
            .offEnemy = table["offEnemy"].Bool(),
            .offCache = table["offCache"].Bool(),
            .offSkill0102 = table["offSkills"].Bool(),
            .fakeDamage = table["fakeDamage"].Bool()};
}

BattleSettings Load() {
    const JsonView table = JsonView::LoadAsset("config/battle/field.json");
    BattleSettings settings{.field = ReadField(table),
                            .HpRatio = table["hpRatio"].Float(),
                            .DefRatio = table["defRatio"].Float(),
                            .AtkRatio = table["atkRatio"].Float(),
                            .battleSeconds = table["battleSeconds"].Int(),
                            .spawnSeconds = table["spawnSeconds"].Float(),
                            .respawnSeconds = table["respawnSeconds"].Float(),
                            .fakeSkill2 = table["attacksBeforeSecondSkill"].Int()};
    for (const char* key : {"hpRatio", "defRatio", "atkRatio", "battleSeconds", "spawnSeconds",
                            "respawnSeconds", "attacksBeforeSecondSkill"}) {
        // Read again as floats, whole numbers included, so that one test does for all of them; 0
        // fails too.
        if (table[key].Float() <= 0) table[key].Fail("must be above 0");
    }
    for (const JsonView& row : table["elementFactors"].Items()) {
        settings.dmgByElements.push_back(
            {ReadEnum<Element>(row["attacker"]), ReadEnum<Element>(row["target"]), row["factor"].Float()});
    }
    settings.debug = ReadDebug(table["debug"], static_cast<int>(settings.field.laneGround.size()));
    return settings;
}

}  // namespace

const BattleSettings& BattleSettings::Packaged() {
    // Loaded on the first call and kept for the rest of the program, so the reference stays good.
    // If Load throws, nothing is kept and the next call tries again.
    static const BattleSettings settings = Load();
    return settings;
}

}  // namespace battle
