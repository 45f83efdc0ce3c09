#include <filesystem>
#include <set>

#include "core/store/dictionary_json_serializer.h"
#include "core/store/player_prefs_helper.h"
#include "drive/monkey.h"
#include "drive/sample_save.h"
#include "drive/tour.h"
#include "drive/way_back.h"
#include "platform/format.h"
#include "stress/launch.h"
#include "stress/trial.h"

namespace stress {
namespace {

using Pawlind::StoreDictionary;
namespace Serializer = Pawlind::DictionaryJsonSerializer;

constexpr int kActionsAfter = 30;

// What a key is set to; nothing takes it away. The two huge values are the largest that fits an int, and
// one that fits nothing.
const std::pair<const char*, std::optional<std::string>> kDamages[] = {
    {"missing", std::nullopt}, {"empty", ""},          {"rubbish", "}|7;-x.\"<b>\xC3\xA9%n-|;"},
    {"negative", "-7"},        {"huge", "2147483647"}, {"vast", std::string(400, '9')}};

// These move by themselves while the game runs, and the first three only upwards.
const std::set<std::string> kGrowing = {"MoneyCoins", "AutoMerge", "Crush_PlayStageAmount"};
const std::set<std::string> kRestless = {"MonsterHP", "TimeBoost0", "BoostFreeSlot1",
                                         "Crush_LastOnLineDateTime", "Crush_LastTimeSecAgain"};

// Keys are named here by how they begin. A damaged value that can still be read is believed: the strongest
// cat in a cell, or a lesson that has not been had, sets the game on another course.
using Consequences = std::vector<std::pair<std::string, std::vector<std::string>>>;

// What a stronger board brings about; an enemy it kills is marked until its reward is paid, and a new best
// cat is owed its reward until its popup closes.
const std::vector<std::string> kStrongerCats = {
    "Beast",        "CurrentShopBeast", "higher-level", "mission-status", "Key-Quest",
    "LevelMonster", "KilledMonster",    "MoneyGems",    "daily-boost",    "NewCat"};
// The keys that follow from a key.
const Consequences kFollowers = {{"Beast", kStrongerCats},
                                 {"LevelBeast", kStrongerCats},
                                 {"LevelMonster", kStrongerCats},
                                 {"total_dps_ascend", kStrongerCats},
                                 {"MonsterHP", kStrongerCats},
                                 // A sure bonus cat waits in the gift queue until it lands.
                                 {"LEVEL_DOUBLE_SPAWN", {"GiftQueue"}},
                                 {"Crush_BeastData_", {"Crush_Team_Value"}},
                                 {"has_tutorial", {"Key-Quest", "mission-status", "LevelSpam"}},
                                 {"VIP_POINT", {"ListStarShop", "RefreshStarShop"}},
                                 {"RefreshStarShop", {"ListStarShop"}},
                                 {"Quest-Day", {"Key-Quest"}},
                                 {"DAY_INTERSTITIAL", {"TOTAL_FREE_VIDEO"}},
                                 {"LAST_DAY_TILE", {"COUNT_TILE_TURN"}},
                                 {"LAST_DAY_BUY_TURN", {"COUNT_BUY_TURN"}},
                                 {"Crush_TutMap", {"Crush_"}}};
// The stops that a key unlocks.
const Consequences kUnlocked = {{"Crush_MaxStage", {"stage_info", "sweep", "preparation"}},
                                {"Crush_MyStage_6", {"sweep"}},
                                {"Crush_SweepAmount", {"sweep"}},
                                {"Crush_PlayStageAmount", {"sweep", "preparation", "battle"}},
                                {"COUNT_TILE_TURN", {"tile_level"}},
                                {"MoneyGems", {"ascended"}},
                                {"Crush_TileTicketAmount", {"chest_reveal"}},
                                {"old_level_monster", {"ascended"}},
                                {"LevelMonster", {"ascended"}},
                                {"Crush_Team_Value_0", {"battle"}}};

// Any consequence at all when `name` is left out.
bool Follows(const Consequences& table, const std::string& key, std::optional<std::string> name = {}) {
    const auto isNamed = [&](const std::string& start) { return !name || name->starts_with(start); };
    return std::ranges::any_of(table, [&](const auto& row) {
        return key.starts_with(row.first) && std::ranges::any_of(row.second, isNamed);
    });
}

constexpr std::array kFiles = {"preferences.json",        "Cat_PlayerPrefs.json",      "_SAVE/data.json",
                               "_SAVE/TileOrigin/1.json", "_SAVE/TileContinue/1.json", "accounts.db"};
// Each is cut to these shares of its length.
constexpr std::array kCuts = {0.0, 0.01, 0.5, 0.999};

bool MayChange(const std::string& key, const std::string& value, const std::string& damagedKey) {
    const bool isEmptyCell = key.starts_with("BeastTraningIndex") && value == "-99";
    return key == damagedKey || isEmptyCell || kRestless.contains(key) ||
           Follows(kFollowers, damagedKey, key);
}

void RequireKept(const StoreDictionary& save, const std::string& damagedKey) {
    std::vector<std::string> changes;
    for (const auto& [key, value] : save) {
        if (MayChange(key, value, damagedKey)) continue;
        if (kGrowing.contains(key) &&
            Pawlind::PlayerPrefsHelper::GetBigInt(key) >= *platform::BigInt::Parse(value))
            continue;
        const std::string now = Pawlind::PlayerPrefsHelper::GetString(key, "missing");
        if (now != value) changes.push_back(fmt::format("{} went from {} to {}", key, value, now));
    }
    Require(changes.empty(), platform::Join(changes, "\n"));
}

void RequireReached(const std::vector<drive::MissedStop>& missed, const std::string& damagedKey,
                    Tally& tally) {
    for (const auto& [stop, reason] : missed) {
        Require(Follows(kUnlocked, damagedKey, stop), stop + ": " + reason);
        ++tally["routes locked by the damaged key"];
    }
}

void SeeEverything(drive::Driver& game, const StoreDictionary& save, const std::string& damagedKey,
                   Tally& tally) {
    const drive::AtStop count = [&](const std::string&) { ++tally["screens opened"]; };
    RequireKept(save, damagedKey);
    RequireReached(drive::TourScreens(game, count), damagedKey, tally);
    if (!Follows(kFollowers, damagedKey)) RequireKept(save, damagedKey);
    RequireReached(drive::TourPlay(game, count), damagedKey, tally);
    drive::Monkey(game).Play(kActionsAfter);
    RequireNoAssetProblems();
    game.Quit();
}

void DamageKey(const StoreDictionary& save, const std::string& key, const std::optional<std::string>& value,
               Tally& tally) {
    StoreDictionary damaged = save;
    damaged.erase(key);
    if (value) damaged[key] = *value;
    const platform::TempFolder folder;
    Launch game(folder.Path(), {.save = Serializer::Serialize(damaged)});
    SeeEverything(game, save, key, tally);
}

void CutFile(const StoreDictionary& save, const std::string& name, double share, Tally& tally) {
    const platform::TempFolder folder;
    const LaunchOptions options{.save = Serializer::Serialize(save)};
    {
        Launch game(folder.Path(), options);
        drive::GoTo(game, "tile_quit");
        game.Tap("yes");
        game.Quit();
    }
    const std::filesystem::path file = platform::JoinPath(folder.Path(), name);
    resize_file(file, static_cast<std::uintmax_t>(static_cast<double>(file_size(file)) * share));
    Launch game(folder.Path(), options);
    SeeEverything(game, save, name, tally);
}

}  // namespace

Trials DamageTrials(double scale) {
    const auto save =
        std::make_shared<StoreDictionary>(*Serializer::Deserialize(drive::SampleSave("middle_game")));
    Trials keys;
    for (const auto& entry : *save) {
        for (const auto& damage : kDamages) {
            keys.push_back({entry.first + " " + damage.first,
                            [=](Tally& tally) { DamageKey(*save, entry.first, damage.second, tally); }});
        }
    }
    Trials files;
    for (const std::string name : kFiles) {
        for (const double share : kCuts) {
            files.push_back({fmt::format("{} cut to {}", name, share),
                             [=](Tally& tally) { CutFile(*save, name, share, tally); }});
        }
    }
    Trials trials = Sample(files, scale);
    std::ranges::move(Sample(keys, scale), std::back_inserter(trials));
    return trials;
}

}  // namespace stress
