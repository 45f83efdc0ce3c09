/*
 * Reads and writes the profile that the game types share. The counts live in the store alone and
 * are handled through Count, while the two levels and two flags sit in one Profile in memory.
 * Adding to a count writes it and then runs the matching save, which tells the listeners. The
 * levels are stored only by SaveLevel and SaveUnlock, so a restore that comes before a save
 * replaces what was assigned.
 */
#include "core/profile/c_player.h"

#include <algorithm>

#include "core/defs/string_define.h"
#include "core/events/broadcast_receiver.h"
#include "core/events/core_signals.h"
#include "core/store/player_prefs_helper.h"
#include "core/tables/game_assets.h"
#include "platform/numbers.h"

namespace Pawlind {

namespace {

// A stored number that is never negative.
struct Count {
    const char* key;
    int initial;

    int Get() const { return std::max(0, PlayerPrefsHelper::GetInt(key, initial)); }
    void Add(int amount) const {
        // With 3 stored, adding -5 gives -2, which is stored as 0. The saturating sum keeps a
        // large gain from overflowing into a negative number, which would wipe the count.
        PlayerPrefsHelper::SetInt(key, std::max(0, platform::SaturatingAdd(Get(), amount)));
    }
};

// The second value is the fallback passed to the store on each read. Adding -1 to undos that were
// never stored therefore saves 9.
constexpr Count kVipPoints{StringDefine::VIP_POINT, 0};
constexpr Count kUndos{StringDefine::UNDO_AMOUNT, 10};
constexpr Count kCommissions{StringDefine::COMMISSION_AMOUNT, 10};
constexpr Count kShuffles{StringDefine::SHUFFLE_AMOUNT, 10};
constexpr Count kRevivals{StringDefine::REVIVE_AMOUNT, 0};
constexpr Count kTileCoins{StringDefine::MCOIN, 0};

// The part of the profile that is held in memory.
struct Profile : engine::Object {
    Profile() {
        // Loading here gives valid levels even to a caller that gets in before Init.
        LoadLevels();
        // Only the levels need this reload. The flags are not stored, and the counts are read
        // afresh each time.
        Signals().storeRestored.Connect(*this, &Profile::LoadLevels);
    }

    void LoadLevels() {
        currentLevel = std::max(1, PlayerPrefsHelper::GetInt(StringDefine::CURRENT_LEVEL, 1));
        levelUnlock = std::max(1, PlayerPrefsHelper::GetInt(StringDefine::LEVEL_UNLOCK, 1));
    }

    int currentLevel = 1;
    int levelUnlock = 1;
    bool goToVip3 = false;
    bool outMainGame = false;
};

Profile& TheProfile() {
    return engine::PerGame<Profile>();
}

void SaveAndAnnounce(const Count& count, const char* event) {
    // After an Add this writes the same number again, but a save called by itself stores the
    // fallback or the clamped value. The write comes before the broadcast, so that a listener
    // reading the count sees the new one.
    PlayerPrefsHelper::SetInt(count.key, count.Get());
    Mosaro::BroadCastReceiver::Broadcast(event);
}

}  // namespace

void CPlayer::Init() {
    TheProfile().LoadLevels();
}

int CPlayer::vipPoint() {
    return kVipPoints.Get();
}

void CPlayer::AddVipPoint(int point) {
    kVipPoints.Add(point);
    SaveVipPoint();
}

void CPlayer::SaveVipPoint() {
    PlayerPrefsHelper::SetInt(StringDefine::VIP_POINT, vipPoint());
    const VipConfig& tier = GetVipConfig();
    // These switches are only ever turned on here; a later tier without them leaves the stored 1
    // in place.
    if (tier.disableBanner) PlayerPrefsHelper::SetInt(StringDefine::REMOVE_BANNER_ADS, 1);
    if (tier.disableVideo) PlayerPrefsHelper::SetInt(StringDefine::REMOVE_VIDEO_ADS, 1);
    Signals().quickBuyAllowed.Emit(tier.quickBuy);
}

// Finds the first tier whose max is not below the points, so the table must be sorted by max. With
// maxima of 10 and 50, for example, 10 points give the first tier and 11 the second.
const VipConfig& CPlayer::GetVipConfig() {
    // The table was checked on load to cover every count.
    return *std::ranges::lower_bound(GameAssets::Instance().listVipConfig, vipPoint(), {}, &VipConfig::max);
}

// Hands out the value in memory itself. An assignment is not checked against the minimum of 1,
// which is applied only when the levels are loaded.
int& CPlayer::currentLevel() {
    return TheProfile().currentLevel;
}

int& CPlayer::levelUnlock() {
    return TheProfile().levelUnlock;
}

void CPlayer::SaveLevel() {
    PlayerPrefsHelper::SetInt(StringDefine::CURRENT_LEVEL, currentLevel());
}

void CPlayer::SaveUnlock() {
    PlayerPrefsHelper::SetInt(StringDefine::LEVEL_UNLOCK, levelUnlock());
}

int CPlayer::GetUndo() {
    return kUndos.Get();
}

int CPlayer::GetCommission() {
    return kCommissions.Get();
}

int CPlayer::GetShuffle() {
    return kShuffles.Get();
}

int CPlayer::GetRevival() {
    return kRevivals.Get();
}

int CPlayer::GetMCoin() {
    return kTileCoins.Get();
}

void CPlayer::AddUndo(int amount) {
    kUndos.Add(amount);
    SaveUndo();
}

void CPlayer::AddCommission(int amount) {
    kCommissions.Add(amount);
    SaveCommission();
}

void CPlayer::AddShuffle(int amount) {
    kShuffles.Add(amount);
    SaveShuffle();
}

void CPlayer::AddRevival(int amount) {
    kRevivals.Add(amount);
    SaveRevival();
}

void CPlayer::AddMCoin(int amount) {
    kTileCoins.Add(amount);
    SaveMCoin();
}

// The four aids share one event that carries no data, so a listener has to read the counts again
// to learn what changed.
void CPlayer::SaveUndo() {
    SaveAndAnnounce(kUndos, StringDefine::CHANGE_ITEM);
}

void CPlayer::SaveCommission() {
    SaveAndAnnounce(kCommissions, StringDefine::CHANGE_ITEM);
}

void CPlayer::SaveShuffle() {
    SaveAndAnnounce(kShuffles, StringDefine::CHANGE_ITEM);
}

void CPlayer::SaveRevival() {
    SaveAndAnnounce(kRevivals, StringDefine::CHANGE_ITEM);
}

void CPlayer::SaveMCoin() {
    SaveAndAnnounce(kTileCoins, StringDefine::CHANGE_MCOIN);
}

bool& CPlayer::goToVip3() {
    return TheProfile().goToVip3;
}

bool& CPlayer::OutMainGame() {
    return TheProfile().outMainGame;
}

}  // namespace Pawlind
