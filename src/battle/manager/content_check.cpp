/*
 * Walks through the battle's tables and stops at the first entry that names something absent or
 * breaks a rule. CheckContent starts with the settings and sounds, goes through each beast with
 * its pictures, descriptions, figure and skills, and ends with effects, sprites and milestone
 * rewards. The checks here share Require, which throws and so lets later lines count on what
 * earlier ones proved.
 */
#include "battle/manager/content_check.h"

#include <algorithm>

#include "battle/common/audio_manager.h"
#include "battle/data/beast_prefs.h"
#include "battle/data/constant.h"
#include "battle/data/game_data.h"
#include "battle/manager/battle_settings.h"
#include "battle/skills/skill_factory.h"
#include "core/defs/enum_names.h"
#include "engine/figure/figure_data.h"
#include "engine/figure/figure_file.h"
#include "engine/render/image.h"
#include "platform/asset_error.h"

namespace battle {
namespace {

using Pawlind::EnumName;

// The message names the table, the entry and the trouble, as in "config/battle/sounds.json: die:
// is missing".
void Require(bool holds, std::string_view file, std::string_view entry, std::string_view problem) {
    if (!holds) throw platform::AssetError(fmt::format("config/battle/{}: {}: {}", file, entry, problem));
}

void RequirePicture(const std::string& picture, std::string_view file, std::string_view entry) {
    Require(engine::PictureExists(picture), file, entry, fmt::format("no picture \"{}\"", picture));
}

void CheckFigure(const BeastTemplate& beast) {
    const auto require = [&](bool holds, std::string_view lack) {
        Require(holds, "beasts.json", EnumName(beast.beastId),
                fmt::format("{} lacks {}", beast.figure, lack));
    };
    const auto figure = engine::ReadFigureFile(beast.figure);
    // Returns a pointer that is never null, since a missing animation has already thrown. The
    // search for the shot below relies on that.
    const auto animation = [&](std::string_view name) {
        const engine::Animation* found = engine::FindNamed(figure->animations, name);
        require(found != nullptr, name);
        return found;
    };
    for (const char* bone : {"hp_tip", "target_tip"}) require(engine::FindNamed(figure->bones, bone), bone);
    for (const auto name : {Constant::AnimMoveName, Constant::AnimIdleName, Constant::AnimDieName})
        animation(name);
    // Each of the two attacks is a chain of wind-up, strike and recovery. All three must exist,
    // but only the strike needs a "shoot" event.
    for (const auto& [windUp, strike, recovery] : {Constant::SkillPairs[0], Constant::SkillPairs[1]}) {
        animation(windUp);
        animation(recovery);
        require(engine::FindNamed(animation(strike)->events, "shoot"), fmt::format("a shot in {}", strike));
    }
}

// Some beasts are known to the rules by name, and must have what those rules work on.
void CheckSpecialNeeds(const BeastTemplate& beast) {
    const std::string_view name = EnumName(beast.beastId);
    if (beast.beastId == BeastId::FrostQueen) {
        Require(beast.GetAbilityModel(AbilityType::Freeze), "beasts.json", name,
                "needs a skill that freezes");
    }
    if (beast.beastId == BeastId::Furiosa) {
        // The size is tested first, so that the fourth skill is read only where there is one. A
        // buff chance already at 100 would leave stars nothing to raise.
        const bool grows = beast.skillDes.size() == 4 && beast.skillDes[3].percentDmgByStar > 0;
        Require(grows && beast.teamBuffChance < 100, "beasts.json", name,
                "needs a buff chance that stars raise");
    }
}

void CheckBeast(const BeastTemplate& beast, const MonsterDesSprites& descriptions) {
    const std::string_view name = EnumName(beast.beastId);
    RequirePicture(beast.icons.front(), "beasts.json", name);
    for (const SkillDes& skill : beast.skillDes) RequirePicture(skill.skillSp, "beasts.json", name);

    // Pointers to the rows, null where no row describes the attribute; the loop below tests each
    // before it reads the picture.
    std::vector rows{descriptions.GetMoveDesSprite(beast.moveType),
                     descriptions.GetGenderDesSprite(beast.genderType),
                     descriptions.GetBeastElementDesSprite(beast.element),
                     descriptions.GetBeastClassDesSprite(beast.beastClass)};
    for (const AbilityModel& ability : beast.abilityModels) {
        rows.push_back(descriptions.GetAbilityDesSprite(ability.abilityType));
    }
    for (const DesSprite* row : rows) {
        Require(row != nullptr, "descriptions.json", name, "has an attribute that no row describes");
        RequirePicture(row->sprite, "descriptions.json", row->title);
    }
    CheckFigure(beast);
    CheckSpecialNeeds(beast);
    CheckSkills(beast);
}

void CheckSprites(const GameData& data) {
    const auto check = [](const auto& table, std::string_view entry) {
        // The message names the table and the picture but not the key.
        for (const auto& [key, picture] : table) RequirePicture(picture, "sprites.json", entry);
    };
    check(data.rewardSprites.rewardSprites, "rewards");
    check(data.critSprites.critElements, "crits");
    check(TeamBuffSprites::Instance().teamBuffSprites, "teamBuffs");
    // Starts at 1 and so passes over the status numbered 0. The cast needs the statuses to be
    // numbered without gaps: with a count of 5, it checks 1 to 4.
    for (int number = 1; number < static_cast<int>(Pawlind::EnumCount<Status>()); ++number) {
        const auto status = static_cast<Status>(number);
        RequirePicture(data.statusSprites.GetStatusSprite(status), "sprites.json", EnumName(status));
        Require(FindEffect(data.statusSprites.GetStatusPref(status)), "sprites.json", EnumName(status),
                "no effect");
    }
}

void CheckRewardIcons(const GameData& data) {
    for (const ChapterData& chapter : data.chapterDatas.chapterDatas) {
        for (const MileStone& milestone : chapter.milestones) {
            for (const auto& [type, amount] : milestone.rewards) {
                // Beast rewards are let through because their card takes the beast's first icon,
                // which CheckBeast looks at. For the others an empty name fails, since
                // RewardItemView would then set no picture; whether a named picture exists is
                // checked in CheckSprites.
                Require(IsBeastReward(type) || !data.rewardSprites.GetRewardSprite(type).empty(),
                        "chapters.json", EnumName(type), "has no icon");
            }
        }
    }
}

// The map plays the tune, and every beast that falls the other.
void CheckSounds() {
    const std::vector<Sound> sounds = ReadPackagedSounds();
    for (const char* name : {"bgm_battle", "die"}) {
        Require(std::ranges::count(sounds, name, &Sound::name) > 0, "sounds.json", name, "is missing");
    }
}

}  // namespace

void CheckContent() {
    // Called for the checks made while loading; the value isn't needed here.
    BattleSettings::Packaged();
    CheckSounds();
    const GameData& data = GameData::Instance();
    for (const BeastTemplate& beast : BeastPrefs::Instance().All()) CheckBeast(beast, data.monsterDesSprites);
    for (const char* effect : {"leaf_shield", "gate_falls"})
        Require(FindEffect(effect), "effects.json", effect, "is missing");
    CheckSprites(data);
    CheckRewardIcons(data);
}

}  // namespace battle
