#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/data/beast_team_info.h"
#include "battle/data/stage_datas.h"
#include "battle/save/my_shop.h"

namespace battle {

/// One of the player's teams, its members in slot order.
struct SavedTeam {
    int number = 0;
    std::vector<BeastId> members;
};

/// The battle mode's save. It is read from the store at first use and again after a login has replaced
/// the store; every change is written back at once.
class PlayerData : public engine::Object {
public:
    static constexpr int MaxStagePerRegion = kStagesPerChapter;
    static constexpr int MaxRegion = kChapterCount - 1;  // Regions count from 0.
    static constexpr int GemFirstWin = 10;

    static PlayerData& instance();
    PlayerData();

    /// The stage chosen for the next battle. It is not saved.
    int CurStage = 0;

    int MaxStage() const { return _maxStage; }
    const BigInt& CurExp() const { return _curExp; }
    int CurrentTeam() const { return _currentTeam; }
    int OpenSlotAmount() const { return _openSlotAmount; }
    int PlayStageAmount() const { return _playStageAmount; }
    int SweepAmount() const { return _sweepAmount; }
    int TileTicketAmount() const { return _tileTicketAmount; }
    std::string FirstWinStages() const;
    bool HasWon(int stage) const;
    /// A copy of the stored record: hand it to SetMyShop after changing it.
    std::optional<MyShop> GetMyShop() const;

    void SetMaxStage(int value);
    void SetCurExp(const BigInt& value);
    void SetCurrentTeam(int value);
    void SetOpenSlotAmount(int value);
    /// These three post their EventID with the new count. Play tickets stop at 10.
    void SetPlayStageAmount(int value);
    void SetSweepAmount(int value);
    void SetTileTicketAmount(int value);
    void SetFirstWinStages(const std::string& value);
    void SetMyShop(const MyShop& shop);

    /// Null for a beast that is not owned.
    BeastRecord GetBeastData(BeastId beastId) const;
    /// In the order they were obtained.
    BeastTeam GetBeastTeamInfos() const { return _beastDatas; }
    /// Inserts or replaces the record, saves, and joins the beast to the teams with room.
    void AddBeastData(const BeastRecord& beastTeamInfo);
    /// Adds medals and, unless `yourBuild`, spends them on stars. Gives the medals held afterwards.
    BigInt AddBeastData(BeastId beastId, const BigInt& medalAmount, bool yourBuild);
    /// Buys all the stars that the beast's medals pay for, and saves.
    void Evolve(BeastId beastId);
    void AddBeastToAllTeam(const BeastTeamInfo& beastTeamInfo);
    void SaveBeastDatas() const;

    /// Call SaveTeams after changing these.
    std::vector<SavedTeam>& GetTeams() { return _teamBeast; }
    SavedTeam* FindTeam(int number);
    void SaveTeams() const;
    BeastTeam GetCurTeam() const { return GetBeastPlayerTeam(_currentTeam); }
    /// Empty for a team that does not exist.
    BeastTeam GetBeastPlayerTeam(int team) const;

    const std::vector<StageModel>& GetMyStagePair() const { return _myStagePair; }
    /// 0 for a stage without a result.
    int GetStageStars(int stage) const;
    /// A replayed stage keeps its best stars.
    void AddStage(const StageModel& missionModel, bool save);
    void SaveMyStages() const;

private:
    void Load();
    void LoadBeastDatas();
    void LoadTeams();
    void LoadMyStages();

    bool _loaded = false;
    int _maxStage = 0;
    BigInt _curExp;
    int _currentTeam = 0;
    int _openSlotAmount = 0;
    int _playStageAmount = 0;
    int _sweepAmount = 0;
    int _tileTicketAmount = 0;
    std::vector<SavedTeam> _teamBeast;
    BeastTeam _beastDatas;
    std::vector<StageModel> _myStagePair;
};

}  // namespace battle
