/*
 * Holds the battle save in memory and mirrors it in the store. The accessor instance() loads it on
 * first use and again once storeRestored has cleared the flag; after that, setters change the
 * field and the store together. The first wins and the shop record are the exception, being read
 * from the store at each request. Beast records are shared pointers, so a change made through one
 * shows in the save at once but reaches the store only with SaveBeastDatas.
 */
#include "battle/save/player_data.h"

#include <algorithm>

#include "battle/data/constant.h"
#include "battle/save/crush_string_helper.h"
#include "core/defs/enum_names.h"
#include "core/events/core_signals.h"
#include "core/events/game_events.h"
#include "core/store/player_prefs_helper.h"
#include "engine/scene/per_game.h"
#include "platform/format.h"
#include "platform/json.h"

namespace battle {
namespace {

namespace Key = CrushStringHelper;
using Pawlind::EventID;
using Pawlind::PlayerPrefsHelper;

// More entries than any save holds: a damaged count must not stall the load.
constexpr int kMaxEntries = 10000;

// Prefix "Crush_MyStage_" and index 3 give "Crush_MyStage_3".
std::string Indexed(std::string_view prefix, std::size_t index) {
    return fmt::format("{}{}", prefix, index);
}

// A count that is lost or damaged must not lose the entries, so they are then counted.
int StoredCount(std::string_view key, std::string_view entryPrefix) {
    // The default of -1 tells a missing count from a stored 0, which is accepted and means an
    // empty list.
    const int stored = PlayerPrefsHelper::GetInt(key, -1);
    if (stored >= 0 && stored <= kMaxEntries) return stored;
    int count = 0;
    while (PlayerPrefsHelper::HasKey(Indexed(entryPrefix, count))) ++count;
    return count;
}

// The price of the next star is looked up by the current one. If the prices at stars 1 and 2 were
// 10 and 20, a beast with 1 star and 35 medals would end with 3 stars and 5 medals. The star limit
// is tested first, so no price is looked up at the top star.
void Promote(BeastTeamInfo& beast) {
    while (beast.curStar < Constant::kMaxStar && beast.curMedal >= Constant::medalByStars.at(beast.curStar)) {
        beast.curMedal -= Constant::medalByStars.at(beast.curStar);
        ++beast.curStar;
    }
}

std::string StageToJson(const StageModel& result) {
    return fmt::format(R"({{"stage":{},"numStar":{},"onSweep":{},"onBattle":{},"soul":{},"gem":{}}})",
                       result.stage, result.numStar, result.onSweep, result.onBattle,
                       platform::JsonQuote(result.soul), platform::JsonQuote(result.gem));
}

std::optional<StageModel> StageFromJson(std::string_view json) try {
    const auto record = platform::JsonView::Parse(json, "a stage result");
    // Stars outside 0 to 3 are pulled into that range, so a stored 7 counts as 3.
    return StageModel{record["stage"].Int(), std::clamp(record["numStar"].Int(), 0, 3)};
} catch (const platform::AssetError&) {
    return std::nullopt;
}

}  // namespace

PlayerData& PlayerData::instance() {
    auto& data = engine::PerGame<PlayerData>();
    if (!data._loaded) data.Load();
    return data;
}

PlayerData::PlayerData() {
    // The signal only marks the data as stale. The reload happens at the next call of instance(),
    // so a reference kept from before shows the old values until then.
    Pawlind::Signals().storeRestored.Connect(*this, [this] { _loaded = false; });
}

// An entry that does not parse is skipped, which keeps the rest of the save usable.
void PlayerData::Load() {
    // Set before reading, so that a call of instance() during the load would not start another
    // one.
    _loaded = true;
    // The lists must be empty before a reload: the loaders keep the first entry they meet, so old
    // records would win over the restored ones.
    _beastDatas.clear();
    _teamBeast.clear();
    _myStagePair.clear();
    // Beasts have to come before teams, because LoadTeams drops every member that is not owned.
    LoadBeastDatas();
    LoadTeams();
    LoadMyStages();
    _openSlotAmount = PlayerPrefsHelper::GetInt(Key::OpenSlotAmount, 5);
    _currentTeam = PlayerPrefsHelper::GetInt(Key::CurrentTeam, 1);
    // This check needs the teams loaded above.
    if (!FindTeam(_currentTeam)) _currentTeam = 1;
    _curExp = BigInt::Parse(PlayerPrefsHelper::GetString(Key::CurExp, "")).value_or(0);
    _playStageAmount = PlayerPrefsHelper::GetInt(Key::PlayStageAmount, Constant::kMaxPlayTickets);
    _sweepAmount = PlayerPrefsHelper::GetInt(Key::SweepAmount, 5);
    _maxStage = std::max(PlayerPrefsHelper::GetInt(Key::MaxStage, 1), 1);
    _tileTicketAmount = PlayerPrefsHelper::GetInt(Key::TileTicketAmount, 200);
}

void PlayerData::LoadBeastDatas() {
    for (int i = 0, count = StoredCount(Key::BeastDataCount, Key::BeastData); i < count; ++i) {
        const auto beast =
            BeastTeamInfo::FromData(PlayerPrefsHelper::GetString(Indexed(Key::BeastData, i), ""));
        // Of two entries for the same beast, the first is kept.
        if (beast && !GetBeastData(beast->beastId))
            _beastDatas.push_back(std::make_shared<BeastTeamInfo>(*beast));
    }
}

void PlayerData::LoadTeams() {
    for (int i = 0, count = StoredCount(Key::Team, Key::TeamKey); i < count; ++i) {
        SavedTeam team{PlayerPrefsHelper::GetInt(Indexed(Key::TeamKey, i), 0)};
        // Teams are saved in order, so one whose number is damaged can have it back.
        if (team.number < 1 || team.number > kMaxEntries) team.number = i + 1;
        const std::string text = PlayerPrefsHelper::GetString(Indexed(Key::TeamValue, i), "");
        for (const std::string& field : platform::Split(text, '|')) {
            const auto id = Pawlind::EnumFromInt<BeastId>(platform::ParseInt(field).value_or(-1));
            // Drops ids that are unknown, not owned or already in this team. Text that is no
            // number becomes -1, which lies below the valid ids.
            if (id && GetBeastData(*id) && std::ranges::count(team.members, *id) == 0)
                team.members.push_back(*id);
        }
        // Team numbers stay unique, so that FindTeam has one answer; a later team with a number
        // already taken is dropped.
        if (!FindTeam(team.number)) _teamBeast.push_back(std::move(team));
    }
    // Without any team, two empty ones numbered 1 and 2 are made, so the default current team
    // exists.
    if (_teamBeast.empty()) _teamBeast = {{1}, {2}};
}

void PlayerData::LoadMyStages() {
    for (int i = 0, count = StoredCount(Key::MyStageCount, Key::MyStage); i < count; ++i) {
        const auto result = StageFromJson(PlayerPrefsHelper::GetString(Indexed(Key::MyStage, i), ""));
        // Not saved here, since that would rewrite the count and the entries while they are still
        // being read. Repeated stages merge into the better result.
        if (result) AddStage(*result, false);
    }
}

std::string PlayerData::FirstWinStages() const {
    return PlayerPrefsHelper::GetString(Key::FirstWinStages, "");
}

bool PlayerData::HasWon(int stage) const {
    // Comparing whole fields keeps stage 1 from being found in "11|12".
    return std::ranges::count(platform::Split(FirstWinStages(), '|'), std::to_string(stage)) > 0;
}

std::optional<MyShop> PlayerData::GetMyShop() const {
    return MyShop::FromJson(PlayerPrefsHelper::GetString(Key::MyShop, ""));
}

void PlayerData::SetMaxStage(int value) {
    _maxStage = value;
    PlayerPrefsHelper::SetInt(Key::MaxStage, value);
}

void PlayerData::SetCurExp(const BigInt& value) {
    _curExp = value;
    // Stored as text because the value may exceed an int.
    PlayerPrefsHelper::SetString(Key::CurExp, value.ToString());
}

void PlayerData::SetCurrentTeam(int value) {
    _currentTeam = value;
    PlayerPrefsHelper::SetInt(Key::CurrentTeam, value);
}

void PlayerData::SetOpenSlotAmount(int value) {
    _openSlotAmount = value;
    PlayerPrefsHelper::SetInt(Key::OpenSlotAmount, value);
}

void PlayerData::SetPlayStageAmount(int value) {
    // With the limit of 10, a value of 12 is held, stored and posted as 10.
    _playStageAmount = std::min(value, Constant::kMaxPlayTickets);
    PlayerPrefsHelper::SetInt(Key::PlayStageAmount, _playStageAmount);
    // Posted last, so a listener that asks back already gets the new count.
    Pawlind::Events().Post(EventID::PlayAmountChange, _playStageAmount);
}

void PlayerData::SetSweepAmount(int value) {
    _sweepAmount = value;
    PlayerPrefsHelper::SetInt(Key::SweepAmount, value);
    Pawlind::Events().Post(EventID::SweepChange, value);
}

void PlayerData::SetTileTicketAmount(int value) {
    _tileTicketAmount = value;
    PlayerPrefsHelper::SetInt(Key::TileTicketAmount, value);
    Pawlind::Events().Post(EventID::TileTicketChange, value);
}

void PlayerData::SetFirstWinStages(const std::string& value) {
    PlayerPrefsHelper::SetString(Key::FirstWinStages, value);
}

void PlayerData::SetMyShop(const MyShop& shop) {
    PlayerPrefsHelper::SetString(Key::MyShop, shop.ToJson());
}

// The record returned is the one in the save, not a copy. After changing it, call SaveBeastDatas.
BeastRecord PlayerData::GetBeastData(BeastId beastId) const {
    const auto found = std::ranges::find(_beastDatas, beastId, &BeastTeamInfo::beastId);
    return found == _beastDatas.end() ? nullptr : *found;
}

void PlayerData::AddBeastData(const BeastRecord& beastTeamInfo) {
    const auto found = std::ranges::find(_beastDatas, beastTeamInfo->beastId, &BeastTeamInfo::beastId);
    if (found == _beastDatas.end()) {
        _beastDatas.push_back(beastTeamInfo);
    } else {
        *found = beastTeamInfo;
    }
    SaveBeastDatas();
    AddBeastToAllTeam(*beastTeamInfo);
}

BigInt PlayerData::AddBeastData(BeastId beastId, const BigInt& medalAmount, bool yourBuild) {
    BeastRecord beast = GetBeastData(beastId);
    if (!beast) beast = MakeBeastRecord(beastId);
    beast->curMedal += medalAmount;
    // Stars are bought before the beast is added, because a beast without stars joins no team.
    // With `yourBuild` the medals stay unspent until Evolve.
    if (!yourBuild) Promote(*beast);
    // For an owned beast this puts the same record back in its place, and so serves to save it and
    // to offer it to the teams.
    AddBeastData(beast);
    return beast->curMedal;
}

void PlayerData::Evolve(BeastId beastId) {
    const BeastRecord beast = GetBeastData(beastId);
    if (!beast) return;
    Promote(*beast);
    SaveBeastDatas();
}

void PlayerData::AddBeastToAllTeam(const BeastTeamInfo& beastTeamInfo) {
    if (beastTeamInfo.curStar <= 0) return;
    for (SavedTeam& team : _teamBeast) {
        // The limit is the number of open slots, so a beast that finds a team full is not added to
        // it later unless this runs again.
        if (std::ssize(team.members) >= _openSlotAmount) continue;
        if (std::ranges::count(team.members, beastTeamInfo.beastId) > 0) continue;
        team.members.push_back(beastTeamInfo.beastId);
        SaveTeams();
    }
}

void PlayerData::SaveBeastDatas() const {
    PlayerPrefsHelper::SetInt(Key::BeastDataCount, static_cast<int>(_beastDatas.size()));
    for (std::size_t i = 0; i < _beastDatas.size(); ++i) {
        PlayerPrefsHelper::SetString(Indexed(Key::BeastData, i), _beastDatas[i]->ToData());
    }
}

// The pointer leads into the vector of teams, so adding or removing teams or a reload can make it
// invalid.
SavedTeam* PlayerData::FindTeam(int number) {
    const auto found = std::ranges::find(_teamBeast, number, &SavedTeam::number);
    return found == _teamBeast.end() ? nullptr : &*found;
}

void PlayerData::SaveTeams() const {
    // If there are fewer teams than before, the surplus entries stay in the store, but loading
    // stops at this count.
    PlayerPrefsHelper::SetInt(Key::Team, static_cast<int>(_teamBeast.size()));
    for (std::size_t i = 0; i < _teamBeast.size(); ++i) {
        std::vector<std::string> ids;
        for (const BeastId id : _teamBeast[i].members) ids.push_back(std::to_string(static_cast<int>(id)));
        PlayerPrefsHelper::SetInt(Indexed(Key::TeamKey, i), _teamBeast[i].number);
        // Members with ids 3 and 7 are stored as "3|7", in slot order.
        PlayerPrefsHelper::SetString(Indexed(Key::TeamValue, i), platform::Join(ids, "|"));
    }
}

BeastTeam PlayerData::GetBeastPlayerTeam(int team) const {
    const auto found = std::ranges::find(_teamBeast, team, &SavedTeam::number);
    if (found == _teamBeast.end()) return {};
    BeastTeam members;
    for (const BeastId id : found->members) {
        // Members without a record are left out, so the result can be shorter than the saved team.
        if (BeastRecord beast = GetBeastData(id)) members.push_back(std::move(beast));
    }
    return members;
}

int PlayerData::GetStageStars(int stage) const {
    const auto found = std::ranges::find(_myStagePair, stage, &StageModel::stage);
    return found == _myStagePair.end() ? 0 : found->numStar;
}

void PlayerData::AddStage(const StageModel& missionModel, bool save) {
    const auto found = std::ranges::find(_myStagePair, missionModel.stage, &StageModel::stage);
    if (found == _myStagePair.end()) {
        _myStagePair.push_back(missionModel);
    } else {
        // Only the stars are raised; the other fields of the earlier result stay.
        found->numStar = std::max(found->numStar, missionModel.numStar);
    }
    if (save) SaveMyStages();
}

void PlayerData::SaveMyStages() const {
    PlayerPrefsHelper::SetInt(Key::MyStageCount, static_cast<int>(_myStagePair.size()));
    for (std::size_t i = 0; i < _myStagePair.size(); ++i) {
        PlayerPrefsHelper::SetString(Indexed(Key::MyStage, i), StageToJson(_myStagePair[i]));
    }
}

}  // namespace battle
