/*
 * Feeds the battle's JSON tables, both as packaged and with one deliberate fault, to the code that
 * reads and checks them. Spoiled makes the faulty copy in memory, so the packaged files stay as
 * they are, and Complaint turns the outcome of a check into a string that the tests can search.
 * Faults in a table are expected while it is read; faults in a beast's skills come out later, in
 * CheckSkills. The last test needs no fault and looks at what the good data yields.
 */
#include "battle/data/beast_prefs.h"
#include "battle/data/game_data.h"
#include "battle/manager/content_check.h"
#include "battle/skills/skill_factory.h"
#include "platform/json.h"
#include "support/test_engine.h"

namespace battle {
namespace {

using BattleContent = engine::EngineTest;
using platform::JsonView;

// The packaged table with the first `from` in it replaced.
JsonView Spoiled(const std::string& file, const std::string& from, const std::string& to) {
    // The text searched is what Dump writes, so patterns have no space after a colon. A pattern
    // that is absent makes find return npos and replace throw std::out_of_range, which Complaint
    // does not catch, so a stale pattern fails its test.
    std::string text = JsonView::LoadAsset("config/battle/" + file).Dump();
    return JsonView::Parse(text.replace(text.find(from), from.size(), to), file);
}

// Only AssetError becomes a message; another exception leaves through the function's try block and
// fails the test.
template <class Read>
std::string Complaint(Read read) try {
    read();
    return "accepted";
} catch (const platform::AssetError& error) {
    return error.what();
}

TEST_F(BattleContent, AllThatIsPackagedPassesItsChecks) {
    EXPECT_EQ(Complaint(CheckContent), "accepted");
}

TEST_F(BattleContent, ABeastThatTheRulesCouldNotRunIsRefusedByName) {
    // Each row holds the text to find, its replacement and a piece of the expected message. The
    // "was" key takes over the old value to keep the JSON valid: "attackRate":2 would become
    // "attackRate":0,"was":2.
    const std::array<std::array<std::string, 3>, 6> faults{{
        {R"("attackRate":)", R"("attackRate":0,"was":)", "[0].attackRate"},
        {R"("element":"Water")", R"("element":"All")", "[0].element"},
        {R"("type":"AntiBurn")", R"("type":"Revive")", "[0].abilities[0].type"},
        {R"("skills":[)", R"("skills":[{},)", "[0].skills"},
        {R"("id":"Kage")", R"("id":"Neko")", "[6].id"},
        {R"("rarity":"Epic")", R"("rarity":"Legend")", "two Epic Water"},
    }};
    for (const auto& fault : faults) {
        const std::string complaint =
            Complaint([&] { BeastPrefs(Spoiled("beasts.json", fault[0], fault[1])); });
        EXPECT_NE(complaint.find(fault[2]), std::string::npos) << complaint;
    }
    // The rules that name Merlinus and Circle need their heal, shield and possession.
    const std::array<std::tuple<BeastId, std::string, std::string>, 3> named{{
        {BeastId::Merlinus, R"("skill":"merlinus_2")", R"("skill":"merlinus_1")"},
        {BeastId::Merlinus, R"("skill":"merlinus_3")", R"("skill":"circle_3")"},
        {BeastId::Circle, R"("skill":"circle_2")", R"("skill":"merlinus_2")"},
    }};
    for (const auto& [beast, from, to] : named) {
        // This must succeed, since it runs outside Complaint: the swapped skill is readable data,
        // and only CheckSkills refuses it.
        const BeastPrefs spoiled(Spoiled("beasts.json", from, to));
        const std::string complaint = Complaint([&] { CheckSkills(spoiled.GetBeastPref(beast)); });
        EXPECT_NE(complaint.find("class: must be"), std::string::npos) << complaint;
    }
}

TEST_F(BattleContent, AnEmptyStageOrAnEmptyRewardIsRefused) {
    using platform::AssetError;
    EXPECT_THROW(StageDatas::Read(Spoiled("stages.json", R"("element":)", R"("element":"All","was":)")),
                 AssetError);
    EXPECT_THROW(StageDatas::Read(Spoiled("stages.json", R"("star":1)", R"("star":0)")), AssetError);
    EXPECT_THROW(ChapterDatas::Read(Spoiled("chapters.json", R"("Gem")", R"("PackSoul")")), AssetError);
    EXPECT_THROW(ChapterDatas::Read(Spoiled("chapters.json", R"("stars":20)", R"("stars":5)")), AssetError);
    const std::string complaint = Complaint([] {
        ChapterDatas::Read(Spoiled("chapters.json", R"("milestones":[)", R"("milestones":[],"was":[)"));
    });
    EXPECT_NE(complaint.find("[0].milestones: needs at least one milestone"), std::string::npos) << complaint;
}

TEST_F(BattleContent, AStageTakesTheFirstOfEachRarityAndEveryBoss) {
    using enum BeastId;
    EXPECT_EQ((EnemyData{.element = Element::Fire, .common = 9, .rare = 1}.Roster()),
              std::vector({Chaos, Neko, VulcanArcher}));
    // With no counts given the roster is still not empty.
    EXPECT_EQ(EnemyData{.element = Element::Dark}.Roster(), std::vector({Onyx}));
    // There is no chapter 0, so the lookup answers with chapter 1.
    EXPECT_EQ(GameData::Instance().chapterDatas.GetChapterData(0).chapter, 1);
    EXPECT_LE(GameData::Instance().stageDatas.GetStageData(99).stage, kStageCount);
}

}  // namespace
}  // namespace battle
