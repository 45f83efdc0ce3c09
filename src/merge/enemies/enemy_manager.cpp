#include "merge/enemies/enemy_manager.h"

#include <algorithm>
#include <utility>

#include "account/player_data_model.h"
#include "core/ads/ads_manager.h"
#include "core/defs/config.h"
#include "core/defs/string_define.h"
#include "core/economy/utils.h"
#include "core/effects/pool_manager.h"
#include "core/events/game_events.h"
#include "core/profile/c_player.h"
#include "core/sound/sound_manager.h"
#include "core/store/player_prefs_helper.h"
#include "core/tables/game_assets.h"
#include "core/theme/meters.h"
#include "engine/figure/figure.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "merge/board/game_manager.h"
#include "merge/enemies/data_config.h"
#include "merge/enemies/enemy_effects.h"
#include "merge/enemies/enemy_rules.h"
#include "merge/hud/ui_manager.h"
#include "merge/merge_signals.h"
#include "platform/log.h"
#include "platform/numbers.h"
#include "platform/random.h"

namespace Pawlind {

using platform::BigInt;
using Utils::FormatNumber;

namespace {

constexpr engine::Color kDamageColor{0.68F, 0.28F, 0.28F};
constexpr engine::Color kHealColor{0.28F, 0.68F, 0.4F};
// From a death to the next enemy, and from there to the cats' return and the save.
constexpr float kDeathSeconds = 1.3F;
constexpr float kEntranceSeconds = 3;
constexpr int kCoinsAtDeath = 10;
constexpr int kGemsAtDeath = 5;
constexpr int kMedalDropCap = 100;
constexpr int kFirstEnemyWithAds = 6;
// The one enemy that makes an entrance of its own.
constexpr int kShowOffEnemy = 7;

void PlayThenIdle(engine::Figure& figure, std::string_view animation) {
    figure.SetAnimation(0, animation, false);
    figure.AddAnimation(0, "idle", true);
}

void Pay(const EnemyReward& reward) {
    UIManager& hud = *UIManager::Instance();
    hud.UpdateMoneyCoin(reward.soul);
    Utils::AddRubyCoin(reward.gems);
    Utils::AddMedalMerge(reward.medals, false);
    if (reward.chests > 0) GameManager::AddDailyBoost(EnumDefine::DailyBoost::BOOST_CHEST, reward.chests);
    hud.UpdateText();
}

}  // namespace

void EnemyManager::OnCreate() {
    _view.monster->completed.Connect(*this, [this](engine::TrackEntry& entry) {
        if (_view.monster->Current(1) == &entry) _view.monster->SetEmptyAnimation(1);
    });
    _currentEnemyID =
        PlayerPrefsHelper::GetIntClamped(StringDefine::LEVEL_MONSTER, 0, 0, Config::MAX_MONSTER);
    SetUpEnemy();
    RestoreTimeJump();
    // The game was left during a kill sequence: the enemy stays dead and its rewards come now.
    if (HasUnpaidKill()) Fall();
}

void EnemyManager::OnFirstFrame() {
    Events().Register(EventID::OnTimeJump, *this,
                      [this](const std::any& seconds) { OnTimeJump(std::any_cast<int>(seconds)); });
    Events().Register(EventID::OnAscend, *this, [this] { OnAscend(); });
    // A jump that the game was left in goes on, now that the battle row is on the board.
    if (!_enemyActing) GoOnWithTimeJump();
}

void EnemyManager::OnFrame() {
    if (!_isBuffHP || _enemyActing) return;
    _countTimeBuffHP += engine::DeltaTime();
    _view.healCountdown->SetFillAmount(engine::Clamp01((_timeBuffHP - _countTimeBuffHP) / _timeBuffHP));
    if (_countTimeBuffHP >= _timeBuffHP) Heal();
}

void EnemyManager::ActiveNewEnemy() {
    SetUpEnemy();
    GoOnWithTimeJump();
}

void EnemyManager::GoOnWithTimeJump() {
    if (_soulTimeJump > 0 && _secondTimeJump > 0) {
        TimeJump();
    } else {
        DropTimeJump();
    }
}

void EnemyManager::SetUpEnemy() {
    _enemyActing = false;
    _totalHP = Utils::GetHPEnemy(GameAssets::Instance().monsters.NearestMonster(_currentEnemyID).Level);
    const BigInt stored = PlayerPrefsHelper::GetBigInt(StringDefine::MONSTER_HP);
    _currentHP = stored > 0 ? std::min(stored, _totalHP) : _totalHP;
    _isBuffHP = EnemyRules::Heals(_currentEnemyID);
    _timeBuffHP = static_cast<float>(EnemyRules::HealSeconds(_currentEnemyID));
    ShowEnemy();
    if (_currentEnemyID >=
        PlayerPrefsHelper::GetInt(StringDefine::OLD_LEVEL_ASCEND, EnemyRules::kFirstAscendEnemy))
        UIManager::Instance()->CheckAscendNotice(true);
}

void EnemyManager::ShowEnemy() const {
    const MonsterData& enemy = GameAssets::Instance().monsters.NearestMonster(_currentEnemyID);
    _view.monster->SetFigure(enemy.Skeleton.figure, enemy.Skeleton.skin);
    PlayThenIdle(*_view.monster, enemy.ID == kShowOffEnemy ? "empty_skill_miu" : "skill");

    _view.skillButton->SetActive(_isBuffHP);
    _view.skillText->SetText(EnemyRules::HealingText(enemy.ID, _totalHP));
    _view.name->SetText("<color=#55E539FF><size=60> " + enemy.Name + " </size></color>");
    _view.level->SetText(std::to_string(enemy.Level));
    _view.levelProgress->SetFillAmount(0);
    _view.healthBar->GetNode().SetActive(true);
    ShowHealth();
}

float EnemyManager::PercentAmount() const {
    return EnemyRules::HealthShare(_currentHP, _totalHP);
}

void EnemyManager::ShowHealth() const {
    _view.healthBar->SetValue(PercentAmount());
    _view.healthBar->SetLabel(FormatNumber(_currentHP) + " / " + FormatNumber(_totalHP));
}

void EnemyManager::SetHealth(const BigInt& health) {
    _currentHP = std::clamp(health, BigInt(), _totalHP);
    PlayerPrefsHelper::SetBigInt(StringDefine::MONSTER_HP, _currentHP);
    ShowHealth();
}

void EnemyManager::Heal() {
    const BigInt amount = EnemyRules::HealAmount(_totalHP);
    SetHealth(_currentHP + amount);
    _countTimeBuffHP = 0;
    if (auto* pools = PoolManager::Instance()) pools->PlayFXHealHP(0, 2);
    _view.effects->ShowTextDmg(kHealColor, "+" + FormatNumber(amount));
    PlaySound(SOUND::BOSS_BUFF_HP);
    _view.monster->AddAnimation(1, "skill", false);
}

void EnemyManager::Attack(const BigInt& dame, int id) {
    if (_enemyActing) return;
    if (!CPlayer::OutMainGame()) PlaySound(SOUND::BEAST_ATTACK);
    _view.effects->ShowTextDmg(kDamageColor, "-" + FormatNumber(dame));
    _view.effects->ShowHit(id);
    _view.effects->ShowCoinFX();
    DropMedal();

    SetHealth(_currentHP - dame);
    _view.levelProgress->SetFillAmount(1 - PercentAmount());
    if (_currentHP.IsZero()) {
        Die();
    } else {
        PlayThenIdle(*_view.monster, "behit");
    }
}

void EnemyManager::DropMedal() {
    if (Utils::GetMedalMerge() >= kMedalDropCap || platform::RandomInt(1, 100) != 1) return;
    _view.effects->ShowMedalFX();
    After(kDeathSeconds, [] {
        Utils::AddMedalMerge(1, false);
        Events().Post(EventID::OnUpdateAutoMergeMedal);
    });
}

void EnemyManager::Die() {
    // The stored health of 0 reads as a fresh enemy, so the kill itself is stored until it is paid.
    if (_currentEnemyID < Config::MAX_MONSTER)
        PlayerPrefsHelper::SetInt(StringDefine::KILLED_MONSTER, _currentEnemyID);
    Fall();
    PlaySound(SOUND::BOSS_DIE);
    if (auto* pools = PoolManager::Instance()) pools->PlayFX(0, 0, 2, FXTYPE::ENEMY_DEAD);
    ReportQuest(DailyQuest::DefeatBoss, Mission::RaidBoss);
    ReportQuest(DailyQuest::None, Mission::KillEnemies);
}

void EnemyManager::Fall() {
    _view.monster->ClearTrack(1);
    _view.monster->SetAnimation(0, "die", false);
    _view.healthBar->GetNode().SetActive(false);
    _currentHP = 0;
    _enemyActing = true;
    _killSequence = StartRoutine(KillSequence());
}

// The fatal blow stores the health as 0 with the mark, and nothing stores it again until the kill is paid;
// a health that is missing, unreadable or below 0 was never stored so, and pays nothing.
bool EnemyManager::HasUnpaidKill() const {
    return _currentEnemyID < Config::MAX_MONSTER &&
           PlayerPrefsHelper::GetInt(StringDefine::KILLED_MONSTER, -1) == _currentEnemyID &&
           PlayerPrefsHelper::GetBigInt(StringDefine::MONSTER_HP, -1).IsZero();
}

engine::Routine EnemyManager::KillSequence() {
    if (_currentEnemyID >= Config::MAX_MONSTER) {
        if (_gameOver) UIManager::ShowPopup(*_gameOver);
        UIManager::Instance()->isGameOver = true;
        co_return;
    }
    for (int i = 0; i < kCoinsAtDeath; ++i) _view.effects->ShowCoinFX();
    for (int i = 0; i < kGemsAtDeath; ++i) _view.effects->ShowGemFX();
    DropMedal();
    co_await engine::Seconds(kDeathSeconds);
    Advance();
}

void EnemyManager::Advance() {
    const int defeated = _currentEnemyID++;
    PlayerPrefsHelper::SetInt(StringDefine::LEVEL_MONSTER, _currentEnemyID);
    PlayerPrefsHelper::DeleteKey(StringDefine::KILLED_MONSTER);
    if (_currentEnemyID >= kFirstEnemyWithAds) AdsManager::Instance()->ShowAds({});
    Pay(DataConfig::RewardOf(defeated));
    ActiveNewEnemy();
    Events().Post(EventID::OnBeastBattleMove, true);
    After(kEntranceSeconds, [] {
        Events().Post(EventID::OnBeastBattleMove, false);
        Events().Post(EventID::OnUpDateMoney);
        account::PlayerDataModel::GetInstance().SaveData();
    });
}

void EnemyManager::OnTimeJump(int timeSecond) {
    platform::LogError("on time jump");
    // On top of a jump that is still on its way along the chain.
    _soulTimeJump += GameManager::Instance()->GetRootDPS() * timeSecond;
    _secondTimeJump = platform::SaturatingAdd(_secondTimeJump, timeSecond);
    TimeJump();
}

void EnemyManager::TimeJump() {
    const BigInt effective =
        _currentHP + EnemyRules::HealedDuring(_currentEnemyID, _totalHP, _secondTimeJump);
    if (_soulTimeJump <= effective) {
        _currentHP = std::min(effective - _soulTimeJump, _totalHP);
        // The last of the jump is kept, unless it leaves nothing, which would read as full health.
        if (!_enemyActing && _currentHP > 0)
            PlayerPrefsHelper::SetBigInt(StringDefine::MONSTER_HP, _currentHP);
        DropTimeJump();
        return;
    }
    const BigInt blow = std::exchange(_soulTimeJump, _soulTimeJump - effective);
    // The row may have been emptied since the jump began.
    if (const BigInt dps = GameManager::Instance()->GetRootDPS(); dps > 0)
        _secondTimeJump = (_soulTimeJump / dps).ToInt();
    // What is left is stored with the kill, so that a save in between holds both or neither.
    StoreTimeJump();
    Attack(blow, 0);
}

void EnemyManager::DropTimeJump() {
    _soulTimeJump = 0;
    _secondTimeJump = 0;
    StoreTimeJump();
}

void EnemyManager::StoreTimeJump() const {
    PlayerPrefsHelper::SetBigInt(StringDefine::TIME_JUMP_SOUL, _soulTimeJump);
    PlayerPrefsHelper::SetInt(StringDefine::TIME_JUMP_SECONDS, _secondTimeJump);
}

void EnemyManager::RestoreTimeJump() {
    // A rest is stored only with the kill that it waits on, so one without is damage, and is dropped.
    if (!HasUnpaidKill()) {
        if (PlayerPrefsHelper::GetBigInt(StringDefine::TIME_JUMP_SOUL) != 0)
            platform::LogWarning("A time jump's rest was stored with no kill under way; it is dropped");
        _secondTimeJump = 0;
        _soulTimeJump = 0;
        return;
    }
    _secondTimeJump = std::max(PlayerPrefsHelper::GetInt(StringDefine::TIME_JUMP_SECONDS), 0);
    // What is left of a jump is never more than its seconds of the strongest row that the board can make,
    // and one second more for the rounding down of the seconds; a damaged save may hold any number.
    const GameManager* board = GameManager::Instance();
    const BigInt most = board ? board->GetStrongestRootDPS() * (BigInt(_secondTimeJump) + 1) : BigInt();
    _soulTimeJump = std::clamp(PlayerPrefsHelper::GetBigInt(StringDefine::TIME_JUMP_SOUL), BigInt(), most);
}

void EnemyManager::OnAscend() {
    _killSequence.Stop();
    if (_gameOver) _gameOver->SetActive(false);
    DropTimeJump();
    _currentEnemyID = std::clamp(CPlayer::GetVipConfig().levelStageAscend - 1, 0, Config::MAX_MONSTER);
    PlayerPrefsHelper::SetInt(StringDefine::LEVEL_MONSTER, _currentEnemyID);
    PlayerPrefsHelper::SetBigInt(StringDefine::MONSTER_HP, 0);
    PlayerPrefsHelper::DeleteKey(StringDefine::KILLED_MONSTER);
    ActiveNewEnemy();
}

void EnemyManager::BackFromMap() {
    // A dying enemy must not rise again; its successor is about to be set up anyway.
    if (!_killSequence.IsRunning()) ActiveNewEnemy();
}

}  // namespace Pawlind
