/*
 * Goes through the real assets by name and checks that pictures, skins, animations and particle
 * effects load and give something distinct or visible. Pictures and skins are drawn small and
 * judged by their pixels, animations by their curve values at one moment, and effects by running
 * them in the world. Asset problems recorded along the way fail the test when it is torn down.
 */
#include <map>
#include <set>

#include "engine/figure/figure_data.h"
#include "engine/render/asset_names.h"
#include "engine/render/asset_problems.h"
#include "engine/render/particle_system.h"
#include "engine/render/picture.h"
#include "platform/random.h"
#include "support/test_engine.h"

namespace engine {
namespace {

// Width in pixels at which pictures and figure pages are drawn. A page 200 wide is drawn at a
// density of 48 / 200 = 0.24.
constexpr float kThumbnailPixels = 48;

class AssetsTest : public EngineTest {
protected:
    // Because of this check, a test can skip a name that gives null without hiding a problem that
    // was recorded for it.
    void TearDown() override { EXPECT_EQ(AssetProblems(), std::vector<std::string>{}); }

    // The pixels of each slot that shows at rest. `drawn` saves drawing again what skins share.
    static std::vector<uint32_t> Thumbnail(FigureData& figure, Skin& skin,
                                           std::map<const Artwork*, Raster>& drawn) {
        std::vector<uint32_t> pixels;
        for (size_t slot = 0; slot < figure.slots.size(); ++slot) {
            const Artwork* art = figure.ArtOf(skin)[slot];
            if (art == nullptr) continue;
            if (!drawn.contains(art)) drawn[art] = art->Rasterise(kThumbnailPixels / figure.page.x);
            const std::vector<uint32_t>& own = drawn[art].bitmap.pixels;
            // A slot that is fully transparent at rest adds nothing, so skins that differ only
            // there count as alike.
            if (figure.slots[slot].alpha > 0) pixels.insert(pixels.end(), own.begin(), own.end());
        }
        return pixels;
    }
};

TEST_F(AssetsTest, EveryPictureDrawsSomething) {
    ASSERT_FALSE(PictureNames().empty());
    for (const std::string& name : PictureNames()) {
        const Picture* picture = FindPicture(name);
        if (picture == nullptr) continue;
        EXPECT_GT(platform::InkBounds(picture->Rasterise(kThumbnailPixels / picture->Size().x).bitmap).width,
                  0)
            << name;
    }
}

TEST_F(AssetsTest, EverySkinDrawsAndNoTwoAlike) {
    ASSERT_FALSE(FigureNames().empty());
    for (const std::string& name : FigureNames()) {
        FigureData* figure = FigureData::Find(name);
        if (figure == nullptr) continue;
        // Kept for one figure at a time, since the density depends on that figure's page width.
        std::map<const Artwork*, Raster> drawn;
        std::map<std::vector<uint32_t>, std::string> seen;
        for (Skin& skin : figure->skins) {
            // If the same pixels are already there, emplace changes nothing and returns the
            // earlier entry, so the message below can name both skins. A skin with nothing to show
            // gives an empty key.
            const auto [look, isNew] = seen.emplace(Thumbnail(*figure, skin, drawn), skin.name);
            EXPECT_FALSE(look->first.empty()) << name << ": " << skin.name;
            EXPECT_TRUE(isNew) << name << ": " << skin.name << " draws like " << look->second;
        }
    }
}

TEST_F(AssetsTest, EveryAnimationOfTheBoardIsAMovementOfItsOwn) {
    // Names that have to exist, spelled exactly like this. The comparison further down covers all
    // animations of these figures, not just the ones listed.
    const std::map<std::string, std::vector<std::string>> needs{
        {"cat",
         {"Sit_Idle", "Sit_Bottom", "Sit_Knead", "Sit_Lazy", "Sit_Lick_Hand", "Sit_Lick_Hand_Tick",
          "Sit_Lick_Leg", "Minigame_Belly_Rub", "Minigame_Belly_Rub_Pre", "Minigame_Brush_3", "Run",
          "Whack A Mouse/Whack_A_Mouse_Left", "Whack A Mouse/Whack_A_Mouse_Middle",
          "Whack A Mouse/Whack_A_Mouse_Right", "Level_Up", "Level_Up2", "Level_Up3", "Level_Up4",
          "Level_Up5"}},
        {"egg", {"idle", "expl", "expl2"}},
        {"bat", {"fly"}}};
    for (const auto& [name, animations] : needs) {
        const FigureData* figure = FigureData::Find(name);
        ASSERT_NE(figure, nullptr);
        for (const std::string& wanted : animations)
            EXPECT_TRUE(FindNamed(figure->animations, wanted)) << wanted;

        std::set<std::vector<float>> seen;
        for (const Animation& animation : figure->animations) {
            std::vector<float> samples;
            for (const auto& [channel, curve] : animation.curves) {
                const Curve::Value value = curve.At(animation.duration / 3);
                // The channel goes in with its values, so equal numbers on different channels
                // still count as different movements.
                samples.insert(samples.end(), {static_cast<float>(channel), value.x, value.y});
            }
            // Insertion fails when an earlier animation of this figure has the same samples, and
            // one without curves fails too.
            EXPECT_TRUE(!samples.empty() && seen.insert(samples).second) << name << ": " << animation.name;
        }
    }
}

TEST_F(AssetsTest, EveryParticleEffectEmitsAndEndsWithoutTheGamesRandomNumbers) {
    // A copy of the shared generator as it stands now. If the effects draw no number from the
    // shared one, both give the same next number at the end.
    platform::Random untouched = platform::SharedRandom();
    for (const std::string& name : ParticleEffectNames()) {
        auto& effect = World().AddChild(name).Add<ParticleSystem>(name);
        // Some effects may start late, so the first particle has up to 300 steps, or 5 seconds, to
        // appear.
        for (int step = 0; step < 300 && effect.ParticleCount() == 0; ++step) Step();
        EXPECT_GT(effect.ParticleCount(), 0) << name;

        int finishes = 0;
        effect.finished.Connect([&finishes] { ++finishes; });
        // Stopping ends an effect gently: it still counts as playing here and reports its finish
        // once, later on.
        effect.Stop();
        EXPECT_TRUE(effect.IsPlaying()) << name;
        StepSeconds(15);
        EXPECT_EQ(finishes, 1) << name;

        // Showing the node again restarts the effect, even though it has already finished.
        effect.GetNode().SetActive(false).SetActive(true);
        EXPECT_TRUE(effect.IsPlaying()) << name;
        effect.GetNode().Destroy();
        EXPECT_TRUE(effect.IsStopped()) << name;
    }
    EXPECT_EQ(platform::SharedRandom().Next(), untouched.Next());
}

}  // namespace
}  // namespace engine
