/*
 * Feeds 1500 bitmaps through an atlas and checks on each frame that recent sprites keep their
 * place and that memory stays bounded.
 */
#include "engine/render/atlas.h"

#include <gtest/gtest.h>

#include <deque>

#include "platform/random.h"

namespace engine {
namespace {

bool Collide(const Sprite& a, const Sprite& b) {
    // The v coordinates run from high to low, so they are swapped to give the rectangle its lower
    // corner first.
    const auto block = [](const Sprite& s) { return Rect{{s.uvMin.x, s.uvMax.y}, {s.uvMax.x, s.uvMin.y}}; };
    return a.page == b.page && block(a).Overlaps(block(b));
}

TEST(Atlas, StaysSmallUnderChurnAndNeverDisturbsWhatIsOnShow) {
    Atlas atlas(nullptr);
    atlas.SetDensity(0.5f);
    platform::Random random(7);
    std::deque<std::shared_ptr<Sprite>> onShow;
    for (int frame = 0; frame < 1500; ++frame) {
        atlas.BeginFrame();
        const bool backdrop = frame % 25 == 0;
        const auto added = std::make_shared<Sprite>();
        atlas.Add(added, backdrop ? platform::Bitmap(540, 960)
                                  : platform::Bitmap(random.Int(1, 300), random.Int(1, 300)));
        for (const auto& sprite : onShow) {
            ASSERT_EQ(sprite->atlas, &atlas);
            ASSERT_FALSE(Collide(*sprite, *added));
            // Marks the sprite as in use this frame. Those dropped from the queue are no longer
            // marked, so their space can be reused.
            sprite->lastUsed = atlas.Frame();
        }
        onShow.push_back(added);
        if (onShow.size() > 40) onShow.pop_front();
        ASSERT_LE(atlas.Bytes(), size_t{28} << 20);
    }
}

}  // namespace
}  // namespace engine
