/*
 * Checks the services around a battle: the object pool, sounds, panel dragging and the mask rubbed
 * away by touch. Each test builds the few nodes it needs in the test engine and drives them by
 * direct calls or simulated input. Pool, audio manager and input are shared within a game, so the
 * order of calls inside a test matters.
 */
#include "battle/common/audio_manager.h"
#include "battle/common/object_pool.h"
#include "battle/hud/drag_ui.h"
#include "battle/scene/draw_lines.h"
#include "core/sound/sound_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_mask.h"
#include "platform/mixer.h"
#include "support/test_engine.h"

namespace battle {
namespace {

using engine::Node;
using engine::Vec2;
using BattleServices = engine::EngineTest;

// Its builder adds nothing, so the node counts below reflect the pool alone.
const engine::Template kPebble{"pebble", [](Node&) {}};

TEST_F(BattleServices, ThePoolLendsFreeCopiesBeforeItGrows) {
    const Node* first = ObjectPool::CreatePooledObjects(kPebble, 2);
    // The pool for this template exists already, so a second request makes no copies and returns
    // null, whatever its number.
    EXPECT_EQ(ObjectPool::CreatePooledObjects(kPebble, 9), nullptr);
    const int nodes = Node::LiveCount();
    EXPECT_EQ(&ObjectPool::GetPooledObject(kPebble, {1, 2}), first);
    EXPECT_EQ(first->Position(), (Vec2{1, 2}));
    ObjectPool::GetPooledObject(kPebble, Canvas());
    EXPECT_EQ(Node::LiveCount(), nodes);
    // Both prepared copies are lent out by now, so this third one has to be made.
    ObjectPool::GetPooledObject(kPebble);
    EXPECT_EQ(ObjectPool::CountInUse(), 3);

    ObjectPool::ReleaseLoose();
    // The copy placed under the canvas stays lent; the two without a parent of their own go back.
    EXPECT_EQ(ObjectPool::CountInUse(), 1);
    ObjectPool::ReleaseAll();
    EXPECT_EQ(ObjectPool::CountInUse(), 0);
    EXPECT_EQ(Canvas().ChildCount(), 0);
}

TEST_F(BattleServices, ThePoolOutlivesASceneAndForgetsTheCopiesLeftInIt) {
    const engine::Ref<Node> lost = ObjectPool::GetPooledObject(kPebble, Canvas());
    const engine::Ref<Node> kept = ObjectPool::GetPooledObject(kPebble);
    engine::Scenes().Load("Test");
    // Lets the load finish and the old scene's nodes be destroyed, taking the copy under the
    // canvas with them.
    Step(2);
    // Must cope with the lost copy, which is no longer there to be released.
    ObjectPool::ReleaseAll();
    EXPECT_FALSE(lost);
    EXPECT_EQ(&ObjectPool::GetPooledObject(kPebble), kept.Get());
}

TEST_F(BattleServices, SoundsObeyTheSettingsAndANewPlayerSilencesTheOld) {
    AudioManager::Instance().StartCrush();
    const engine::Ref<engine::AudioSource> music =
        AudioManager::Instance().GetNode().Get<engine::AudioSource>();
    EXPECT_TRUE(music->IsPlaying());
    // Adding a second manager makes it the current one and stops the first one's music.
    World().AddChild("player").Add<AudioManager>();
    EXPECT_FALSE(music->IsPlaying());

    AudioManager::Instance().MonsterDie();
    auto& settings = World().AddChild("sound").Add<Pawlind::SoundManager>();
    settings.UpdateSound(false);
    settings.UpdateSliderMusic(0);
    AudioManager::Instance().MonsterDie();
    AudioManager::Instance().StartCrush();
    // One cry from before the settings changed, and none after. The theme likewise counts only its
    // first start.
    EXPECT_EQ(host.GetMixer().TimesHeard("battle_die"), 1);
    EXPECT_EQ(host.GetMixer().TimesHeard("battle_theme"), 1);
}

TEST_F(BattleServices, ADraggedPanelGoesOnFromWhereItWasLeft) {
    Node& panel = Canvas().AddChild("panel", {}, {400, 400});
    panel.Add<DragUI>();
    auto& input = engine::PerGame<engine::Input>();
    for (const float from : {0.f, 100.f}) {
        input.Press({from, 0});
        input.Move({from + 50, 0});
        input.Move({from + 150, 0});
        input.Release({from + 150, 0});
        Step(2);
    }
    // Each drag covers 150 but moves the panel by 100: the first 50 go into starting the drag. The
    // second adds to the first, making 200.
    EXPECT_NEAR(panel.LocalPosition().x, 200, 0.01);
}

TEST_F(BattleServices, TheFingerRubsADiscOutOfTheMask) {
    Node& node = World().AddChild("Mask");
    const auto& mask = node.Add<engine::SpriteMask>("ui/row", 100, 100);
    node.Add<engine::Collider>(engine::Shape::Box({1, 1}));
    node.Add<DrawLines>();
    Tap({-90, 0});
    // Pixels lie row by row, 100 to a row.
    const auto alpha = [&](int column, int row) { return mask.GetPixels()[row * 100 + column].a; };
    // The tap falls near column 3, row 50, and clears a radius of 20: row 70 and column 23 are
    // gone, while row 71 remains.
    EXPECT_EQ(std::vector({alpha(3, 70), alpha(23, 50), alpha(3, 71), alpha(99, 50)}),
              std::vector<float>({0, 0, 1, 1}));
}

}  // namespace
}  // namespace battle
