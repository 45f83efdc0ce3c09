/*
 * Checks that the player profile agrees with the stored preferences through restores, resets and
 * purchases, and that the tile message bus drops listeners at the right time. Most tests write the
 * store directly, act through CPlayer and read the result back from the store or from a signal.
 */
#include "core/defs/string_define.h"
#include "core/events/broadcast_receiver.h"
#include "core/events/core_signals.h"
#include "core/profile/c_player.h"
#include "core/store/player_prefs_helper.h"
#include "support/test_engine.h"

namespace Pawlind {
namespace {

using Bus = Mosaro::BroadCastReceiver;
using ProfileTest = engine::EngineTest;
using TileBusTest = engine::EngineTest;

TEST_F(ProfileTest, FollowsARestoreAndALogOut) {
    CPlayer::Init();
    PlayerPrefsHelper::LoadFromJson(R"({"VIP_POINT":"500","LEVEL_UNLOCK":"7","UNDO_AMOUNT":"2"})");
    CPlayer::AddVipPoint(10);
    // This writes the unlocked level back. A value kept from Init() would overwrite the restored 7
    // here.
    CPlayer::SaveUnlock();
    EXPECT_EQ(PlayerPrefsHelper::GetInt("VIP_POINT"), 510);
    EXPECT_EQ(PlayerPrefsHelper::GetInt("LEVEL_UNLOCK"), 7);
    EXPECT_EQ(CPlayer::GetUndo(), 2);

    PlayerPrefsHelper::DeleteAll();
    EXPECT_EQ(CPlayer::levelUnlock(), 1);
    EXPECT_EQ(CPlayer::GetUndo(), 10);
}

TEST_F(ProfileTest, EveryStoredPointCountHasATier) {
    // Negative and unreadable texts fall into tier 0, 100 is the first count of tier 1, and the
    // largest int still lies inside tier 9.
    const std::pair<const char*, int> cases[] = {
        {"-4", 0}, {"cat", 0}, {"99", 0}, {"100", 1}, {"2147483647", 9}};
    for (const auto& [points, tier] : cases) {
        PlayerPrefsHelper::SetString("VIP_POINT", points);
        EXPECT_EQ(CPlayer::GetVipConfig().index, tier) << points;
    }
}

TEST_F(ProfileTest, AHighTierRemovesAdsAndAllowsQuickBuy) {
    std::vector<bool> allowed;
    Signals().quickBuyAllowed.Connect([&](bool quickBuy) { allowed.push_back(quickBuy); });
    // Adding nothing still announces the current permission, which accounts for the first false in
    // the list.
    CPlayer::AddVipPoint(0);
    EXPECT_FALSE(PlayerPrefsHelper::HasKey("REMOVE_VIDEO_ADS"));
    CPlayer::AddVipPoint(1000000);
    EXPECT_EQ(PlayerPrefsHelper::GetInt("REMOVE_VIDEO_ADS"), 1);
    EXPECT_EQ(PlayerPrefsHelper::GetInt("REMOVE_BANNER_ADS"), 1);
    EXPECT_EQ(allowed, (std::vector{false, true}));
}

TEST_F(ProfileTest, TileAidsStopAtZeroAndAreAnnouncedOnceStored) {
    std::string stored;
    Bus::Register(
        StringDefine::CHANGE_ITEM, [&] { stored = PlayerPrefsHelper::GetString("UNDO_AMOUNT"); }, Canvas());
    // The default is 10, so taking 11 would leave -1, and 0 is stored instead. The listener reads
    // the store during the broadcast, so it sees "0" only if the value was written first.
    CPlayer::AddUndo(-11);
    EXPECT_EQ(stored, "0");
}

TEST_F(TileBusTest, ListenersEndWithTheirTargetOrWhenRemoved) {
    std::string heard;
    engine::Node& gone = Canvas().AddChild("gone");
    Bus::Register(
        "one", [&] { heard += "gone "; }, gone);
    Bus::Register(
        "one", [&](const std::any& data) { heard += std::any_cast<const char*>(data); }, World());
    Bus::Register(
        "two", [&] { heard += "world "; }, World());
    Bus::Register(
        "two",
        [&] {
            // The listener removes itself while it is running and then still uses its capture, so
            // the bus must keep the callback alive until it returns.
            Bus::UnRegister("two");
            heard += "last";
        },
        Canvas());
    gone.Destroy();
    Step();

    Bus::Broadcast("one", "data ");
    Bus::UnRegister(World());
    // Both World() listeners are gone by now. The first "two" reaches the Canvas() listener, which
    // unregisters that key, so the second "two" reaches nobody, and a key without listeners does
    // nothing.
    for (const char* key : {"one", "two", "two", "unknown"}) Bus::Broadcast(key);
    EXPECT_EQ(heard, "data last");
}

}  // namespace
}  // namespace Pawlind
