#include <gtest/gtest.h>

#include "platform/format.h"
#include "support/test_host.h"
#include "tile/levels/level_files.h"

namespace Mosaro {
namespace {

using platform::ReadFile;
using platform::WriteFileAtomic;

constexpr char kSaved[] = R"({"remainTime":95,"complete":50,"rewarded":false,)"
                          R"("listAllTile":[{"id":0,"type":3,"layer":0,"x":-100,"y":0}],)"
                          R"("listTrash":[{"id":1,"type":25,"layer":1,"x":0,"y":200}],)"
                          R"("tileMoves":[{"id":1,"type":25,"index":0,"layer":1,"x":-300,"y":0}],)"
                          R"("items":[{"type":25,"isDone":false}]})";

class LevelFilesTest : public testing::Test {
protected:
    platform::TestHost host;
    LevelFiles files{1};
};

TEST_F(LevelFilesTest, AContinueFileIsWrittenAsItWasReadButKnowsOfGoalsPaidSince) {
    WriteFileAtomic(files.ContinuePath(), kSaved);
    EXPECT_EQ(files.LoadContinue().value().ToJson(), kSaved);
    files.SaveGoals({{25, true}});
    EXPECT_TRUE(files.LoadContinue().value().items.at(0).isDone);
}

TEST_F(LevelFilesTest, ADamagedContinueFileCountsAsMissing) {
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
    WriteFileAtomic(files.LevelPath(), R"({"items":[], )" + rest + "}");
    files.SaveRecordToOrigin(80);
    files.SaveGoals({{20, true}});
    EXPECT_EQ(ReadFile(files.LevelPath()),
              R"({"items":[{"type":20,"isDone":true}],)" + rest + R"(,"record":80})");
}

}  // namespace

}  // namespace Mosaro
