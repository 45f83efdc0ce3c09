/*
 * Checks the preference store, in which every value is a text, together with its JSON form, its
 * upload to the account and the separate save file. Restores get the most attention: what they
 * accept, that they change nothing when they fail, and that their time grows in step with the
 * number of keys.
 */
#include <time.h>

#include <fmt/format.h>
#include <algorithm>
#include <limits>

#include "core/events/core_signals.h"
#include "core/store/dictionary_json_serializer.h"
#include "core/store/player_prefs_helper.h"
#include "core/store/save_system.h"
#include "support/test_engine.h"

namespace Pawlind {
namespace {

using Prefs = PlayerPrefsHelper;
using StoreTest = engine::EngineTest;

TEST_F(StoreTest, ValuesAreTextsThatAnyGetterCanRead) {
    Prefs::SetInt("a", -5);
    Prefs::SetString("b", " +12 ");
    Prefs::SetFloat("c", 0.5f);
    // An empty text is a stored value, so GetString() returns it and not the default. Keys are
    // case-sensitive, so "A" is missing although "a" exists.
    Prefs::SetString("d", "");
    EXPECT_EQ(Prefs::GetString("a"), "-5");
    EXPECT_EQ(Prefs::GetFloat("a"), -5);
    EXPECT_EQ(Prefs::GetInt("b"), 12);
    EXPECT_EQ(Prefs::GetString("c"), "0.5");
    EXPECT_EQ(Prefs::GetString("d", "default"), "");
    EXPECT_EQ(Prefs::GetString("A", "default"), "default");
}

TEST_F(StoreTest, AnUnreadableTextGivesTheDefaultAndIsKept) {
    const platform::DateTime day(2025, 1, 2);
    // The numeric getters take neither a decimal comma, nor NaN, nor a number too large to
    // represent. Reading must not repair or erase the text, which is why it is compared again at
    // the end.
    for (const char* text : {"", "cat", "1,5", "NaN", "1e999"}) {
        Prefs::SetString("key", text);
        EXPECT_EQ(Prefs::GetInt("key", 7), 7) << text;
        EXPECT_EQ(Prefs::GetFloat("key", 7), 7) << text;
        EXPECT_EQ(Prefs::GetBigInt("key", 7), 7) << text;
        EXPECT_EQ(Prefs::GetDate("key", day), day) << text;
        EXPECT_EQ(Prefs::GetString("key"), text);
    }
}

TEST_F(StoreTest, ACloudSaveCollectsLateValuesAndUploadsWhatTheFileHolds) {
    std::string uploaded;
    Account().uploadStore = [&](std::string json, auto, auto) { uploaded = std::move(json); };
    // The listener adds a value while the save is under way, so the signal has to be sent before
    // the store is turned into JSON.
    Signals().storeAboutToSave.Connect([] { Prefs::SetFloat("music-key", 0.5f); });
    Prefs::SetInt("MoneyGems", 25);
    Prefs::SaveData({});
    EXPECT_EQ(uploaded, R"({"MoneyGems":"25","music-key":"0.5"})");
    EXPECT_EQ(DictionaryJsonSerializer::GetDictionaryJson(), uploaded);
}

TEST_F(StoreTest, TheCurrentStoreIsUploadedEvenWhenItsFileCannotBeWritten) {
    std::string uploaded;
    Account().uploadStore = [&](std::string json, auto, auto) { uploaded = std::move(json); };
    // Making a folder below the save path turns the path itself into a folder, so no file can be
    // written there.
    platform::MakeFolder(DictionaryJsonSerializer::GetFilePath() + "/in-the-way");
    Prefs::SetInt("MoneyGems", 25);
    Prefs::SaveData({});
    EXPECT_EQ(uploaded, R"({"MoneyGems":"25"})");
}

TEST_F(StoreTest, ATypedNameSurvivesASaveAndARestore) {
    // A restore also accepts JSON whose quotes are written as &quot;, so the same characters
    // inside a typed name must not be decoded by mistake. The quote, backslash, line break and
    // multi-byte character test the ordinary escaping.
    const std::string name = "&quot;Tom\" \\& \n猫&quot;";
    Prefs::SetString("name", name);
    const std::string json = Prefs::Save();
    Prefs::DeleteAll();
    EXPECT_EQ(Prefs::LoadFromJson(json), RestoreResult::Restored);
    EXPECT_EQ(Prefs::GetString("name"), name);
}

TEST_F(StoreTest, ARestoreReplacesEverythingOrNothing) {
    const std::string before = R"({"old":"1"})";
    // Numbers become texts and a null removes its key. For a repeated key the last entry counts: b
    // ends as "3", and a, set to "2" and then to null, is gone. A nested object makes the whole
    // text unreadable, so even the valid "a" before it is not taken over.
    const struct {
        std::string json;
        RestoreResult result;
        std::string after;
    } cases[] = {
        {"{&quot;a&quot;:&quot;2&quot;}", RestoreResult::Restored, R"({"a":"2"})"},
        {R"({"a":2,"b":null})", RestoreResult::Restored, R"({"a":"2"})"},
        {R"({"b":"1","a":"2","b":"3","a":null})", RestoreResult::Restored, R"({"b":"3"})"},
        {"", RestoreResult::NothingSaved, before},
        {"null", RestoreResult::NothingSaved, before},
        {R"({"a":"2")", RestoreResult::Unreadable, before},
        {R"({"a":"2","b":{}})", RestoreResult::Unreadable, before},
        {"[1]", RestoreResult::Unreadable, before},
    };
    bool announced = false;
    Signals().storeRestored.Connect([&] { announced = true; });
    for (const auto& restore : cases) {
        Prefs::LoadFromJson(before);
        // Loading the starting state is itself a restore and sets the flag, so it has to be
        // cleared before the restore under test.
        announced = false;
        EXPECT_EQ(Prefs::LoadFromJson(restore.json), restore.result) << restore.json;
        EXPECT_EQ(Prefs::ToJson(), restore.after) << restore.json;
        EXPECT_EQ(announced, restore.result == RestoreResult::Restored) << restore.json;
    }
}

// The processor time of this thread, which other work on the machine hardly changes.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The least time of a few restores of a saved game of `keys` keys: anything else can only add to it.
double RestoreSeconds(int keys) {
    std::string json = "{";
    for (int key = 0; key < keys; ++key)
        json += fmt::format(R"({}"pad{}":"x{}")", key == 0 ? "" : ",", key, key);
    json += "}";
    double least = std::numeric_limits<double>::infinity();
    for (int round = 0; round < 3; ++round) {
        // The clock starts after the text has been built, so only the restore is measured.
        const double start = ThreadSeconds();
        EXPECT_EQ(Prefs::LoadFromJson(json), RestoreResult::Restored);
        least = std::min(least, ThreadSeconds() - start);
    }
    // The last key is read back to make sure that the timed restore went through to the end.
    EXPECT_EQ(Prefs::GetString(fmt::format("pad{}", keys - 1)), fmt::format("x{}", keys - 1));
    return least;
}

// A restore once looked each key up among all before it, and a saved game of 150,000 keys took a minute to
// log in. Given 32 times the keys, that restore took 600 times as long; one in proportion to its text takes
// under 40 times, a little more than 32 for the larger map. Processor times are compared, not true ones.
TEST_F(StoreTest, ARestoreTakesTimeInProportionToItsKeys) {
    const double few = RestoreSeconds(1'250), many = RestoreSeconds(40'000);
    // The limit of 150 lies about four times above the expected ratio and four times below the
    // quadratic one, which leaves room for noise on both sides.
    EXPECT_LT(many, 150 * few) << few << " s for the few, " << many << " s for the many";
}

TEST_F(StoreTest, TheSaveFolderHoldsWholeFiles) {
    SaveSystem::Init();
    EXPECT_TRUE(platform::FolderExists(platform::DataPath("_SAVE/TileContinue")));
    EXPECT_EQ(SaveSystem::Load(), std::nullopt);
    SaveSystem::Save("a long first text");
    // The second text is shorter than the first, so a save that did not replace the whole file
    // would leave a tail of the old one behind.
    SaveSystem::Save("second");
    // Running Init() again must not clear an existing save.
    SaveSystem::Init();
    EXPECT_EQ(SaveSystem::Load(platform::DataPath("_SAVE/data.json")), "second");
}

}  // namespace
}  // namespace Pawlind
