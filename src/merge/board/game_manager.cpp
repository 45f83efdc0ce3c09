/*
 * Rebuilds the board from the store, then drives it frame by frame. OnCreate settles the spawn cat
 * and the egg speed, fills the cells and gifts and only then emits restored; OnFirstFrame hooks up
 * the attacks and shows the income. After that OnFrame pays income, runs the egg and the boosted
 * merging, and starts a gift or else refreshes the full-board hint. Leaving stamps the time in the
 * store, and coming back runs the offline check. The rest answers questions about cats and damage,
 * mostly by walking the two lists of cells.
 */
#include "merge/board/game_manager.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

#include "core/ads/ads_manager.h"
#include "core/defs/config.h"
#include "core/defs/string_define.h"
#include "core/economy/utils.h"
#include "core/events/game_events.h"
#include "core/store/player_prefs_helper.h"
#include "core/store/save_system.h"
#include "core/tables/game_assets.h"
#include "engine/render/text.h"
#include "merge/board/beast_item.h"
#include "merge/board/cat_drag.h"
#include "merge/enemies/enemy_manager.h"
#include "merge/hud/ui_manager.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/numbers.h"

namespace Pawlind {

using platform::BigInt;

namespace {

constexpr float kIncomeSeconds = 1;
constexpr float kOfflineCheckDelay = 0.5F;
constexpr float kFullBoardHintSeconds = 2;

// A level that is already in the save folder is never replaced.
void CopyTileLevels() {
    for (int level = 1; level <= Config::LEVEL_TILE; ++level) {
        const std::string name = std::to_string(level) + ".json";
        const std::string copy = SaveSystem::TILE_ORIGIN() + name;
        if (platform::FileExists(copy)) continue;
        const auto text = platform::ReadFile(platform::AssetPath("tile_levels/" + name));
        if (!text) {
            platform::LogInfo("Het Map");
            return;
        }
        // A copy that turns out damaged is made again when its level is opened.
        platform::WriteFileQuickly(copy, *text);
    }
}

}  // namespace

void GameManager::OnCreate() {
    // A first run wipes the board and the wallet, so a save that has only lost this flag must not count.
    const bool hasBoard = PlayerPrefsHelper::HasKey(StringDefine::Key(StringDefine::BEAST_TRANING_INDEX, 0));
    // A stored flag decides by itself. Without it, a stored first merge cell yields 1 and the game
    // counts as played, while a store with neither yields 0 and starts the first run.
    isFirstTime = PlayerPrefsHelper::GetInt(StringDefine::FIRST_OPEN_GAME, hasBoard ? 1 : 0) == 0;
    if (isFirstTime) {
        BoardRules::WriteFirstRun();
    } else {
        // The handle is kept because OnPause stops this check and IsOfflineCheckDue asks whether
        // it is still waiting.
        _firstOfflineCheck = After(kOfflineCheckDelay, [this] { CheckOfflineReward(); });
        After(kOfflineCheckDelay, CheckUnpaidNewCat);
    }
    // RestoreCells lifts stored cats to _currentIDBeast, so the spawn cat has to be settled first.
    OnBoostHigherLevel(0);
    UpgradeTimeSpam(BoardRules::StoredSpawnSpeed());
    RestoreCells(_view.mergeCells);
    RestoreCells(_view.battleCells);
    RestoreGifts();
    OnUpdateAutoMergeMedal();
    SaveSystem::Init();

    Events().Register(EventID::OnUpdateAutoMergeMedal, *this, [this] { OnUpdateAutoMergeMedal(); });
    // The event must carry an int, since any_cast throws on another type; a step below 1 counts as
    // 1.
    Events().Register(EventID::OnUpdateLevelMerge, *this,
                      [this](const std::any& step) { _levelMerge = std::max(std::any_cast<int>(step), 1); });
    Events().Register(EventID::OnAscend, *this, [this] { OnAscend(); });
    restored.Emit(isFirstTime);
}

void GameManager::RestoreCells(const Cells& cells) const {
    for (const auto& cell : cells) {
        cell->SetStateSlot(!BoardRules::IsLocked(cell->GetRow(), cell->MyIndex()));
        const std::optional<int> id = BoardRules::StoredCat(cell->GetRow(), cell->MyIndex());
        // With a spawn cat of 5, a stored 3 is looked up as 5 and a stored 8 as 8.
        if (id) cell->SetBeast(GameAssets::Instance().beasts.NearestBeast(std::max(*id, _currentIDBeast)));
    }
}

void GameManager::OnFirstFrame() {
    for (const auto& cell : _view.battleCells) cell->AddEvtAttack(BeastAttack);
    InitListReward();
    CopyTileLevels();
    SetActiveAutoMerge(true);
    ShowIncome(TotalDameBattle());
}

void GameManager::OnFrame() {
    PayIncome();
    RunEgg();
    RunBoostMerge();
    if (!StartNextGift()) RefreshFullBoardHint();
}

void GameManager::OnPause(bool paused) {
    if (paused) {
        MarkLeaving();
    } else {
        // Resuming runs the check itself, so the delayed one is stopped lest it run a second time.
        _firstOfflineCheck.Stop();
        CheckOfflineReward();
    }
}

void GameManager::MarkLeaving() const {
    const AdsManager* ads = AdsManager::Instance();
    // A pause while an ad is showing is not an absence, so the old mark stays.
    if (ads && ads->IsShowing()) return;
    // Until the first check has read it, an old mark stands for an absence that has not been paid.
    if (IsOfflineCheckDue() && PlayerPrefsHelper::HasKey(StringDefine::CHECK_POINT_OFFLINE)) return;
    PlayerPrefsHelper::SetDate(StringDefine::CHECK_POINT_OFFLINE, platform::Now());
}

void GameManager::PayIncome() {
    _timeCountAttack += engine::DeltaTime();
    if (!BoardRules::HasElapsed(_timeCountAttack, kIncomeSeconds)) return;
    // Reset rather than reduced, so a frame of three seconds brings one payout and not three.
    _timeCountAttack = 0;
    const BigInt total = TotalDameBattle();
    ShowIncome(total);
    if (total > 0) UIManager::Instance()->UpdateMoneyCoin(total, IsAutoMergeBusy());
}

void GameManager::ShowIncome(const BigInt& total) const {
    _view.income->SetText("+" + Utils::FormatNumber(total) + "/s");
}

void GameManager::RefreshFullBoardHint() {
    // A cell may have come free since a purchase found none, and a lesson only sets its cells aside.
    const auto hasRoom = [this](const auto& cell) {
        return cell->IsOpen() && !cell->GetData() && !CheckMarkSlot(cell->MyIndex());
    };
    // Room found ends the hint and its count, so the next full board waits the whole two seconds
    // again.
    if (_hasFullCat && std::ranges::any_of(_view.mergeCells, hasRoom)) {
        _hasFullCat = false;
        _timeCountTutorial = 0;
    }
    if (_hasFullCat) _timeCountTutorial += engine::DeltaTime();
    _view.fullBoardHint->SetActive(_hasFullCat && _timeCountTutorial >= kFullBoardHintSeconds);
}

const BeastData* GameManager::GetBeast(int id) {
    return GameAssets::Instance().beasts.GetBeast(id);
}

const BeastData& GameManager::GetNextBeast(int id) const {
    // Id 4 with a step of 2 asks for 6; the sum saturates instead of overflowing, and NearestBeast
    // settles a result past the table.
    return GameAssets::Instance().beasts.NearestBeast(platform::SaturatingAdd(id, _levelMerge));
}

CatDrag& GameManager::Drag() const {
    return *_view.drag;
}

void GameManager::OnSuggestMerge(const BeastItem& dragged) const {
    for (const auto& cell : _view.mergeCells) {
        // Pointers are compared, so cells match when they point at the same entry, and the dragged
        // cell itself never lights up.
        cell->OnActiveSuggestMerge(cell != &dragged && cell->CanMerge() &&
                                   cell->GetData() == dragged.GetData());
    }
}

void GameManager::OnDeActiveSuggestMerge() const {
    for (const auto& cell : _view.mergeCells) cell->OnActiveSuggestMerge(false);
}

bool GameManager::CheckBeastSlot() const {
    // Indexes without a check, so the view must hold at least two merge cells.
    return _view.mergeCells[0]->GetData() && _view.mergeCells[1]->GetData();
}

bool GameManager::CheckCompleteTutorial() const {
    return std::ranges::any_of(_view.battleCells, [](const auto& cell) { return cell->GetData(); });
}

BigInt GameManager::TotalDameBattle() const {
    BigInt total;
    for (const auto& cell : _view.battleCells) total += cell->MyDPS();
    return total;
}

BigInt GameManager::TotalDamageTraining() const {
    BigInt total;
    for (const auto& cell : _view.mergeCells) {
        if (const BeastData* cat = cell->GetData()) total += Utils::GetDameByLevelAndAscend(cat->Level);
    }
    return total;
}

BigInt GameManager::GetRootDPS() const {
    BigInt total;
    for (const auto& cell : _view.battleCells) total += cell->RootDPS();
    return total;
}

BigInt GameManager::GetStrongestRootDPS() const {
    std::vector<BigInt> damages;
    for (const Cells* cells : {&_view.mergeCells, &_view.battleCells}) {
        for (const auto& cell : *cells) {
            if (const BeastData* cat = cell->GetData()) damages.push_back(Utils::GetDameByLevel(cat->Level));
        }
    }
    // Three cats for five battle cells give 3, so partial_sort never gets a middle past the end.
    const auto row = std::ranges::min(damages.size(), _view.battleCells.size());
    // Only the first places need order: of 10, 40 and 20 with two battle cells, 40 and 20 come
    // first and sum to 60.
    std::ranges::partial_sort(damages, damages.begin() + static_cast<std::ptrdiff_t>(row), std::greater{});
    return std::accumulate(damages.begin(), damages.begin() + static_cast<std::ptrdiff_t>(row), BigInt());
}

void GameManager::BeastAttack(const BigInt& damage, int id) {
    // With no EnemyManager the hit is dropped.
    if (EnemyManager* enemies = EnemyManager::Instance()) enemies->Attack(damage, id);
}

}  // namespace Pawlind
