/*
 * Writes whole, damaged and half-paid level files into a fresh data folder and reads them back
 * through LevelFiles. It also follows a payment through PaidNotes: the goal or piece is first
 * noted in the store, and its file is marked only when FileSaved receives the text of a save that
 * holds the note. The tests stand in for such a save by passing the store's own JSON.
 */
#include <gtest/gtest.h>

#include "core/store/player_prefs_helper.h"
#include "engine/scene/engine.h"
#include "platform/format.h"
#include "support/test_host.h"
#include "tile/levels/level_files.h"
#include "tile/levels/paid_notes.h"

namespace Mosaro {
namespace {

using platform::ReadFile;
using platform::WriteFileAtomic;

// Must match ToJson to the byte, key order and spacing included, since a test compares the two.
// The damages below are cut from this text too.
constexpr char kSaved[] = R"({"remainTime":95,"complete":50,"rewarded":false,)"
                          R"("listAllTile":[{"id":0,"type":3,"layer":0,"x":-100,"y":0}],)"
                          R"("listTrash":[{"id":1,"type":25,"layer":1,"x":0,"y":200}],)"
                          R"("tileMoves":[{"id":1,"type":25,"index":0,"layer":1,"x":-300,"y":0}],)"
                          R"("items":[{"type":25,"isDone":false}]})";

class LevelFilesTest : public testing::Test {
protected:
    // Declared before the engine, so it is built first and destroyed last.
    platform::TestHost host;
    // For the store.
    engine::Engine engine;
    LevelFiles files{1};
};

TEST_F(LevelFilesTest, AContinueFileIsWrittenAsItWasReadButKnowsOfGoalsPaidSince) {
    WriteFileAtomic(files.ContinuePath(), kSaved);
    EXPECT_EQ(files.LoadContinue().value().ToJson(), kSaved);
    // This marks the level file, not the continue file, yet the goal loads as done: LoadContinue
    // takes that mark from the level.
    files.FileGoal(25);
    EXPECT_TRUE(files.LoadContinue().value().items.at(0).isDone);
}

TEST_F(LevelFilesTest, ADamagedContinueFileCountsAsMissing) {
    // Each pair spoils one rule: a cut end, a type or layer out of range, an id used twice, a move
    // naming a tile that is not in listTrash, a position too large for a float, a negative time,
    // and text in place of a number.
    const std::pair<const char*, const char*> damages[] = {
        {"]}", ""},
        {R"("type":3)", R"("type":35)"},
        {R"("layer":1)", R"("layer":7)"},
        {R"("id":0)", R"("id":1)"},
        {R"({"id":1,"type":25,"index")", R"({"id":0,"type":25,"index")"},
        {R"("x":-100)", R"("x":1e300)"},
        {":95", ":-5"},
        {":50", R"(:"half")"},
    };
    for (const auto& [from, to] : damages) {
        WriteFileAtomic(files.ContinuePath(), platform::ReplaceAll(kSaved, from, to));
        EXPECT_FALSE(files.LoadContinue()) << to;
    }
}

TEST_F(LevelFilesTest, ADamagedLevelFileIsReplacedByThePackagedOne) {
    const std::string packaged = platform::JsonView::LoadAsset("tile_levels/1.json").Dump();
    // Empty text, valid JSON of the wrong shape, text cut short, and a layer out of range.
    // LoadLevel must both return a usable level and write the packaged text back.
    for (const std::string& text : {std::string(), std::string("[1]"), packaged.substr(0, 90),
                                    platform::ReplaceAll(packaged, R"("layer":1)", R"("layer":40)")}) {
        WriteFileAtomic(files.LevelPath(), text);
        EXPECT_FALSE(files.LoadLevel().tiles.empty());
        EXPECT_EQ(ReadFile(files.LevelPath()), packaged);
    }
}

TEST_F(LevelFilesTest, ChangingOneKeyKeepsTheOthersInOrder) {
    const std::string rest =
        R"("by":"me","layers":1,"tiles":[{"x":0,"y":0,"layer":0}],"rate":[{"type":0,"rate":9}])";
    WriteFileAtomic(files.LevelPath(), R"({"items":[{"type":20,"isDone":false}], )" + rest + "}");
    files.SaveRecordToOrigin(80);
    files.FileGoal(20);
    // The goal changes in place, the new key goes last, and the space written after the items is
    // gone because the file is dumped afresh.
    EXPECT_EQ(ReadFile(files.LevelPath()),
              R"({"items":[{"type":20,"isDone":true}],)" + rest + R"(,"record":80})");
}

using Store = Pawlind::PlayerPrefsHelper;

TEST_F(LevelFilesTest, AGoalIsMarkedInItsFileOnlyOnceASaveHoldingItsNoteHasLanded) {
    WriteFileAtomic(files.ContinuePath(), kSaved);
    PaidNotes::NoteGoal(1, 25);
    // The note alone makes both loaders say done, while the file stays unmarked. If the game ended
    // now, the file would not claim a payment that the saved store lacks.
    EXPECT_TRUE(files.LoadLevel().items.at(0).isDone);
    EXPECT_TRUE(files.LoadContinue().value().items.at(0).isDone);
    const std::string unmarked = ReadFile(files.LevelPath()).value();
    EXPECT_NE(unmarked.find(R"({"type":25,"isDone":false})"), std::string::npos);

    // A save taken before the goal was paid lands afterwards.
    PaidNotes::FileSaved(R"({"MoneyGems":"30"})");
    // That save holds no note, so it proves nothing about the goal and the file must not change.
    EXPECT_EQ(ReadFile(files.LevelPath()), unmarked);
    PaidNotes::FileSaved(Store::ToJson());
    EXPECT_NE(ReadFile(files.LevelPath()).value().find(R"({"type":25,"isDone":true})"), std::string::npos);
    EXPECT_FALSE(Store::HasKey("TILE_PAID_UNFILED"));
    EXPECT_TRUE(files.LoadContinue().value().items.at(0).isDone);
}

TEST_F(LevelFilesTest, AGoalThatOnlyAContinueFileSaysIsDoneIsNotPaid) {
    // The pattern ends in "}]", so it hits the goal's mark and leaves "rewarded" alone.
    WriteFileAtomic(files.ContinuePath(), platform::ReplaceAll(kSaved, "false}]", "true}]"));
    EXPECT_FALSE(files.LoadContinue().value().items.at(0).isDone);
}

TEST_F(LevelFilesTest, APieceIsWrittenIntoTheContinueFileOnceItsSaveHasLanded) {
    const std::string finished = platform::ReplaceAll(kSaved, ":50,", ":100,");
    WriteFileAtomic(files.ContinuePath(), finished);
    PaidNotes::NotePiece(1);
    PaidNotes::NoteGoal(2, 20);
    EXPECT_TRUE(PaidNotes::HasPiece(1) && PaidNotes::HasGoal(2, 20));
    // Unlike a goal, a noted piece does not show in the loaded data; until it is filed, HasPiece
    // has to be asked as well.
    EXPECT_FALSE(files.LoadContinue().value().rewarded);
    // Taken before the next note, so it files the piece of level 1 and the goal of level 2, while
    // 1:25 stays for a later save.
    const std::string saved = Store::ToJson();
    PaidNotes::NoteGoal(1, 25);
    PaidNotes::FileSaved(saved);
    EXPECT_TRUE(files.LoadContinue().value().rewarded);
    EXPECT_TRUE(LevelFiles(2).LoadLevel().items.at(0).isDone);
    // Paid after that save was taken.
    EXPECT_EQ(Store::GetString("TILE_PAID_UNFILED"), "1:25");
}

TEST_F(LevelFilesTest, ForgettingALeftPlayForgetsItsPieceAsTheFileWould) {
    WriteFileAtomic(files.ContinuePath(), kSaved);
    PaidNotes::NotePiece(1);
    files.ClearLevelData();
    // A note left behind would make the next play of this level count as already rewarded.
    EXPECT_FALSE(PaidNotes::HasPiece(1));
}

TEST_F(LevelFilesTest, DamagedNotesAreLeftOut) {
    // Entries are a level and a goal type, or a level and "piece". Only 1:piece and 3:30 hold up;
    // the others are empty, out of range, not numbers or have three parts.
    Store::SetString("TILE_PAID_UNFILED", "|0:25|28:25|1:19|1:35|1:x|x:piece|1:25:1|1:piece|3:30|3:30");
    EXPECT_FALSE(files.LoadLevel().items.at(0).isDone);
    EXPECT_TRUE(PaidNotes::HasPiece(1));
    PaidNotes::NoteGoal(1, 25);
    // Adding a note rewrites the list: damaged entries and the second 3:30 go, the order stays,
    // and the new note comes last.
    EXPECT_EQ(Store::GetString("TILE_PAID_UNFILED"), "1:piece|3:30|1:25");
}

}  // namespace

}  // namespace Mosaro
