/*
 * Plays animations on a small figure written to a temporary folder and checks the poses, events
 * and problems that come out. The fixture writes the rig and the art, then a figure file that
 * refers to both, and its listeners append event names and completions to one log. Tests put
 * animations on numbered tracks, move time on, and compare the log and the place of one bone with
 * worked values.
 */
#include "engine/figure/figure.h"

#include <filesystem>

#include "engine/render/asset_problems.h"
#include "support/test_engine.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;

// Page coordinates grow downwards, so the -10 in "hop" lifts the arm by 10. A positive "rotate"
// turns clockwise: "swing" takes a tip that points up round to the right, and "brace" holds it to
// the left.
constexpr std::string_view kRig = R"({
  "page": [200, 200], "origin": [100, 200],
  "bones": [{"name": "arm", "at": [100, 200]}, {"name": "tip", "parent": "arm", "at": [0, 0]}],
  "animations": {
    "swing": {"duration": 1, "bones": {"arm": {"rotate": [[0, 0], [1, 90, "linear"]]}},
              "events": [[0, "start"], [0.5, "shoot"], [1, "end"]]},
    "hop": {"duration": 1, "bones": {"arm": {"move": [[0, 0, -10]]}}},
    "brace": {"duration": 1, "bones": {"arm": {"rotate": [[0, -90]]}}}}})";

// A stick, 100 high, whose figure is kept in a temporary folder.
class FigureTest : public EngineTest {
protected:
    FigureTest() {
        platform::WriteFileAtomic(folder.Path() + "/rig.json", kRig);
        platform::WriteFileAtomic(
            folder.Path() + "/parts.svg",
            R"(<svg><rect id="stick" x="90" y="100" width="20" height="100" stroke="none"/></svg>)");
        // The figure's own entry moves the tip from the rig's [0, 0] to [100, 100]. With the
        // origin at [100, 200] that is 100 straight above the arm, which the expected positions in
        // the tests rely on.
        figure = World().AddChild("stick").Add<Figure>(Write("stick", R"({
            "include": ["../rig.json"], "art": ["../parts.svg"], "bones": [{"name": "tip", "at": [100, 100]}],
            "slots": [{"name": "body", "bone": "arm", "parts": ["stick"]}]})"));
        figure->event.Connect([this](TrackEntry&, const std::string& name) { log.push_back(name); });
        figure->completed.Connect([this](TrackEntry& entry) { log.push_back(entry.Name() + " done"); });
    }

    // Returns the name that finds it.
    std::string Write(const std::string& name, std::string_view json) const {
        platform::WriteFileAtomic(folder.Path() + "/" + name + "/figure.json", json);
        // The path is relative to the figures folder, so the name can lead out of the assets and
        // into the temporary folder.
        return std::filesystem::relative(folder.Path() + "/" + name, platform::AssetPath("figures"));
    }
    float TipFrom(Vec2 expected) const { return Distance(*figure->BoneLocalPosition("tip"), expected); }

    platform::TempFolder folder;
    Ref<Figure> figure;
    Log log;
};

TEST_F(FigureTest, TracksLayerAndAFinishedOneHoldsItsPose) {
    const Ref<TrackEntry> swing = figure->SetAnimation(0, "swing", false);
    // At double speed the one second swing is over after 0.5 seconds, well within the 0.8 stepped
    // below.
    swing->SetTimeScale(2);
    figure->SetAnimation(1, "hop", true);
    StepSeconds(0.8f);
    EXPECT_TRUE(swing->IsComplete());
    EXPECT_EQ(log, (Log{"start", "shoot", "end", "swing done"}));
    // The finished swing still holds the tip at (100, 0), and the hop on track 1 adds its 10
    // upwards.
    EXPECT_LT(TipFrom({100, 10}), 0.01f);

    figure->SetAnimation(2, "brace", true);
    EXPECT_LT(TipFrom({100, 10}), 0.01f) << "a change fades in";
    StepSeconds(0.2f);
    EXPECT_LT(TipFrom({-100, 10}), 0.01f);

    figure->ClearTrack(2);
    figure->SetMirrored(true).GetNode().SetPosition({1, 0});
    // Clearing track 2 brings the tip back to (100, 10) at once. Mirroring makes that x -100,
    // which is turned into world units and added to the node's x of 1.
    EXPECT_NEAR(figure->BoneWorldPosition("tip")->x, 1 - 100 / kCanvasUnitsPerWorldUnit, 0.001f);
    EXPECT_FALSE(figure->BoneWorldPosition("tail"));
}

TEST_F(FigureTest, ALoopMissesNoEventAndGivesWayToTheQueue) {
    const Ref<TrackEntry> swing = figure->SetAnimation(0, "swing", true);
    // One call covers a whole round and 0.6 of the next, so the events of both rounds have to come
    // out, in order, with the completion between them.
    figure->Advance(1.6f);
    EXPECT_EQ(log, (Log{"start", "shoot", "end", "swing done", "start", "shoot"}));

    const Ref<TrackEntry> hop = figure->AddAnimation(0, "hop", false);
    EXPECT_EQ(figure->Current(0), swing);
    // The loop stands at 1.6 and its round ends at 2, so 0.5 more seconds pass the end and let the
    // queued hop in. The replaced entry is then gone and its reference empty.
    figure->Advance(0.5f);
    EXPECT_EQ(figure->Current(0), hop);
    EXPECT_FALSE(swing);
}

TEST_F(FigureTest, AListenerMayPullTheRugFromUnderIt) {
    const std::vector<std::function<void()>> pulls{
        [this] { figure->SetAnimation(0, "hop", true); }, [this] { figure->SetEmptyAnimation(0); },
        [this] { figure->SetFigure(figure->FigureName()); }, [this] { figure->GetNode().Destroy(); }};
    for (const auto& pull : pulls) {
        const Object owner;
        figure->event.Connect(owner, [&pull](TrackEntry&, const std::string&) { pull(); });
        // At 200 times the speed a single step spans several rounds. Without the pull "shoot" and
        // "end" would follow, so a log of just "start" shows that the old animation's remaining
        // events were dropped.
        figure->SetAnimation(0, "swing", true)->SetTimeScale(200);
        log.clear();
        Step();
        EXPECT_EQ(log, Log{"start"});
    }
    EXPECT_FALSE(figure);
}

TEST_F(FigureTest, AnUnknownAnimationIsReportedAndStillCompletes) {
    figure->SetAnimation(0, "dance", false);
    StepSeconds(1);
    EXPECT_EQ(log, Log{"dance done"});
    EXPECT_EQ(AssetProblems().size(), 1);
}

TEST_F(FigureTest, FitsItsInkIntoABox) {
    EXPECT_LT(figure->FitInto({400, 400}).Bounds().Size().y, 106);
    // The stick is 100 high, so fitting it to 400 enlarges it about four times around the centre
    // and puts its tip near y = 200.
    EXPECT_LT(TipFrom({0, 200}), 10);
}

TEST_F(FigureTest, ABrokenFileIsNamedWithItsEntry) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"("slots": [{"name": "a", "bone": "leg"}])", "slots[0].bone"},
        {R"("skins": {"red": {"slots": {"hat": []}}})", "skins.red.slots.hat"},
        {R"("slots": [{"name": "a", "bone": "arm", "parts": ["wing"]}])", "wing"},
        {R"("animations": {"a": {"duration": 1, "bones": {"arm": {"rotate": [[0, 0, "wild"]]}}}})", "wild"},
        {R"("art": ["gone.svg"])", "gone.svg"},
    };
    for (const auto& [entry, mention] : cases) {
        const size_t before = AssetProblems().size();
        // The number of problems so far serves as the folder name. It grows by one with each case,
        // so no case overwrites the file of another.
        Figure(Write(std::to_string(before), R"({"include": ["../rig.json"], )" + entry + "}")).Bounds();
        ASSERT_EQ(AssetProblems().size(), before + 1) << entry;
        EXPECT_NE(AssetProblems().back().find(mention), std::string::npos) << AssetProblems().back();
    }
}

}  // namespace
}  // namespace engine
