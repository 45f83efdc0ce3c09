#include <optional>

#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/still_layers.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/display.h"
#include "support/drawn_whole.h"
#include "support/test_engine.h"

namespace engine {
namespace {

// The canvas fills this window at half its size, so that a canvas unit is half a pixel.
constexpr platform::PixelSize kWindow{540, 960};
constexpr double kWindowPixels = double{kWindow.width} * kWindow.height;
// Long enough for what holds still to be kept in a picture.
constexpr int kFrames = 90;

// Boxes on the canvas, one of which changes colour every step, drawn as the window does.
class StillLayersTest : public EngineTest {
protected:
    // Two layers under it all, so that keeping a picture of what holds still is worth it.
    StillLayersTest() {
        AddBox({}, kCanvasSize, 0x203040);
        AddBox({}, kCanvasSize, 0x406080, 0.5f);
    }

    Image& AddBox(Vec2 position, Vec2 size, uint32_t rgb, float alpha = 1) {
        Image& box = Canvas().AddChild("box", position, size).Add<Image>("", Color::Hex(rgb));
        box.GetNode().SetAlpha(alpha);
        return box;
    }

    // The pixels shaded for the last frame, in windows' worths.
    double Play(Image& moving) {
        FrameStats stats;
        for (int frame = 0; frame < kFrames; ++frame) {
            moving.SetColor(Color::Hex(frame % 2 == 0 ? 0xe05030 : 0x30e050));
            Step();
            stats = renderer.Build();
            renderer.Present();
        }
        return stats.windowsFilled;
    }

    platform::Display display{{.size = kWindow, .offscreen = true}};
    Renderer renderer{display};
};

// Edges fall a quarter of a pixel past a pixel's edge, so that each pixel is plainly in one box or the next.
TEST_F(StillLayersTest, WhatOnlyTouchesWhatMovesIsKeptInThePicture) {
    Image& moving = AddBox({-199.5f, 0}, {200, 200}, 0);
    AddBox({0.5f, 0}, {200, 200}, 0xf0c040);
    AddBox({200.5f, 0}, {200, 200}, 0x40c0f0);
    AddBox({0.5f, 200}, {200, 200}, 0xc040f0);

    // The whole window from the kept picture, and the 100 x 100 pixels of the box that moves.
    EXPECT_NEAR(Play(moving), 1 + 100 * 100 / kWindowPixels, 0.002);
    // What the back buffer holds beforehand never shows through.
    display.Clear(0xff00ff, {0, 0, kWindow.width, kWindow.height});
    EXPECT_EQ(PixelsUnlikeDrawnWhole(renderer), 0U);
}

// Pictures kept on the display by another renderer, of a frame with one more box, are not taken for these.
TEST_F(StillLayersTest, APictureIsPutBackOnlyIfItIsTheOneKept) {
    Image& moving = AddBox({-199.5f, 0}, {200, 200}, 0);
    Play(moving);
    Image& extra = AddBox({0.5f, 400}, {200, 200}, 0xffffff);
    Renderer other(display);
    for (int frame = 0; frame < kFrames; ++frame) {
        Step();
        other.Build();
        other.Present();
    }
    extra.GetNode().SetActive(false);
    Step();
    EXPECT_EQ(PixelsUnlikeDrawnWhole(renderer), 0U);
}

// As a popup over a board: a dimmer over the window, then an opaque panel over most of what moves.
TEST_F(StillLayersTest, WhatAnOpaquePanelHidesOfWhatMovesIsNotDrawnAgain) {
    Image& moving = AddBox({0, 0.5f}, {400, 400}, 0);
    AddBox({}, kCanvasSize, 0x000000, 0.5f);
    // Its top edge is 10 pixels below that of the box that moves.
    Canvas().AddChild("panel", {0, -119.5f}, {800, 600}).Add<Image>("ui/panel");

    // Drawn again: the pixels that show of the box that moves, with the kept picture under them and the
    // dimmer and the panel's border over them. Were the panel not looked under, it would be about four
    // times the box's 200 x 200.
    const double drawnAgain = (Play(moving) - 1) * kWindowPixels;
    EXPECT_LT(drawnAgain, 200 * 200);
    EXPECT_EQ(PixelsUnlikeDrawnWhole(renderer), 0U);
}

// A large picture put in place of another of the same size may be written on the same page, in the same
// place: when the new one takes a few frames to arrive, and there are too many large pictures to keep them
// all.
TEST_F(StillLayersTest, APictureWrittenWhereAnotherWasIsNotTakenForIt) {
    Atlas atlas(&display);
    // So low a density keeps room for only one large picture that is not on show.
    atlas.SetDensity(0.25f);
    const auto add = [&](const platform::Bitmap& bitmap) {
        auto sprite = std::make_shared<Sprite>();
        atlas.Add(sprite, bitmap);
        return sprite;
    };
    const auto white = add(platform::Bitmap(4, 4, 0xffffffff));
    auto backdrop = add(platform::Bitmap(kWindow.width, kWindow.height, 0xff40a040));

    // As the renderer draws a backdrop under a veil, and a box over them that changes every frame.
    const Object graphics[3];
    DrawList list;
    StillLayers layers;
    const platform::PixelRect window{0, 0, kWindow.width, kWindow.height};
    const Rect clip{{0, 0}, {static_cast<float>(kWindow.width), static_cast<float>(kWindow.height)}};
    const auto draw = [&](int frame) {
        atlas.BeginFrame();
        list.Clear();
        std::vector<DrawnItem> items;
        const auto quad = [&](const Object& graphic, Sprite& sprite, Rect pixels, uint32_t rgba) {
            // The middle of the white sprite, or the whole of the backdrop.
            const bool whole = &sprite == backdrop.get();
            const Vec2 middle = (sprite.uvMin + sprite.uvMax) / 2;
            const Vec2 low = whole ? sprite.uvMin : middle;
            const Vec2 high = whole ? sprite.uvMax : middle;
            const auto corner = [&](Vec2 at, Vec2 uv) {
                return platform::Vertex{at.x,
                                        at.y,
                                        static_cast<uint8_t>(rgba >> 24),
                                        static_cast<uint8_t>(rgba >> 16),
                                        static_cast<uint8_t>(rgba >> 8),
                                        static_cast<uint8_t>(rgba),
                                        uv.x,
                                        uv.y};
            };
            const platform::Vertex corners[] = {
                corner(pixels.min, {low.x, high.y}), corner({pixels.max.x, pixels.min.y}, high),
                corner(pixels.max, {high.x, low.y}), corner({pixels.min.x, pixels.max.y}, low)};
            const size_t first = list.Polygons();
            list.Add(sprite, corners, clip);
            items.push_back({&graphic, first, list.Polygons()});
            sprite.lastUsed = atlas.Frame();
        };
        quad(graphics[0], *backdrop, clip, 0xffffffff);
        quad(graphics[1], *white, clip, 0x20202080);
        quad(graphics[2], *white, {{20, 20}, {120, 120}}, frame % 2 == 0 ? 0xe05030ff : 0x30e050ff);
        layers.Plan(list, items, window, kWindow);
        display.Clear(0, window);
        layers.Submit(display, list);
        platform::Bitmap drawn = display.ReadPixels();
        display.Present();
        return drawn;
    };

    for (int frame = 0; frame < kFrames; ++frame) draw(frame);
    // The next backdrop is on its way for two frames, which are not drawn, and is then written over this one.
    atlas.BeginFrame();
    atlas.BeginFrame();
    const Sprite before = *backdrop;
    backdrop = add(platform::Bitmap(kWindow.width, kWindow.height, 0xff8090a0));
    ASSERT_EQ(backdrop->page, before.page);
    ASSERT_EQ(backdrop->uvMin, before.uvMin);
    ASSERT_EQ(backdrop->uvMax, before.uvMax);

    const platform::Bitmap shown = draw(0);
    // The same frame with every polygon drawn.
    display.Clear(0, window);
    list.Submit(display);
    EXPECT_EQ(platform::PixelsUnlike(shown, display.ReadPixels()), 0U);
}

constexpr float kWidth = kWindow.width;
constexpr float kHeight = kWindow.height;

// A box of window pixels that one graphic draws in one frame; another shade is another picture.
struct Drawn {
    const Object* graphic;
    Rect box;
    uint8_t shade = 0;
};

// Frames as the renderer hands them to the kept pictures' plan, with no display.
class Plans {
public:
    // The pixels that the plan shades and copies, in windows' worths.
    double Plan(std::initializer_list<Drawn> frame) {
        _list.Clear();
        _items.clear();
        for (const Drawn& drawn : frame) {
            const auto [left, top] = drawn.box.min;
            const auto [right, bottom] = drawn.box.max;
            const uint8_t shade = drawn.shade;
            const platform::Vertex corners[] = {{left, top, shade, shade, shade, 255, 0, 0},
                                                {right, top, shade, shade, shade, 255, 1, 0},
                                                {right, bottom, shade, shade, shade, 255, 1, 1},
                                                {left, bottom, shade, shade, shade, 255, 0, 1}};
            const size_t first = _list.Polygons();
            _list.Add(_sprite, corners, kWindowBox);
            _items.push_back({drawn.graphic, first, _list.Polygons()});
        }
        _layers.Plan(_list, _items, {0, 0, kWindow.width, kWindow.height}, kWindow);
        return _layers.PlannedPixels() / kWindowPixels;
    }

    static constexpr Rect kWindowBox{{0, 0}, {kWidth, kHeight}};

private:
    AtlasPage _page{{}, {16, 16}, true};
    Sprite _sprite{.page = &_page};
    DrawList _list;
    std::vector<DrawnItem> _items;
    StillLayers _layers;
};

constexpr Rect kStrip{{0, 0.9f * kHeight}, {0.2f * kWidth, kHeight}};

// A backdrop, then a graphic that moves, then a panel over most of the window that holds still. Once the
// graphic moves only in a strip below the panel, the panel must be kept with the backdrop, and only the strip
// drawn again; drawn whole, the frame would cost 1.8 windows.
TEST(StillLayersPlan, APanelIsKeptOnceNothingThatMovesCanReachIt) {
    constexpr Rect kPanel{{0, 0}, {kWidth, 0.8f * kHeight}};
    constexpr int kFourSeconds = 240;
    struct Case {
        const char* what;
        // Its first `kFrames` frames end with the graphic destroyed and another made in its place.
        bool madeAnew;
        Rect (*where)(int frame);
        // From this frame on, the panel is kept.
        int keptFrom;
    };
    const Case cases[] = {
        // The first held still over the whole window, long enough to be kept; the new one owes it nothing.
        {"a graphic made where another has gone", true,
         [](int frame) { return frame < kFrames ? Plans::kWindowBox : kStrip; }, kFrames},
        {"what has gone up through the panel and now moves in place", false,
         [](int frame) {
             const int up = frame < kFrames ? 0 : std::max(10 - std::abs(frame - kFrames - 10), 0);
             const float lift = 0.08f * kHeight * static_cast<float>(up);
             return Rect{{kStrip.min.x, kStrip.min.y - lift}, {kStrip.max.x, kStrip.max.y - lift}};
         },
         kFrames + 20 + kFourSeconds},
    };
    const Object backdrop;
    const Object panel;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Plans plans;
        std::optional<Object> graphic{std::in_place};
        double mostPlanned = 0;
        for (int frame = 0; frame < 6 * kFrames; ++frame) {
            if (test.madeAnew && frame == kFrames) graphic.emplace();
            const bool moves = !test.madeAnew || frame >= kFrames;
            const auto shade = static_cast<uint8_t>(moves && frame % 2 == 0 ? 150 : 50);
            const double planned = plans.Plan({{&backdrop, Plans::kWindowBox, 10},
                                               {&*graphic, test.where(frame), shade},
                                               {&panel, kPanel, 200}});
            if (frame >= test.keptFrom) mostPlanned = std::max(mostPlanned, planned);
        }
        EXPECT_NEAR(mostPlanned, 1 + 0.2 * 0.1, 0.01);
    }
}

}  // namespace
}  // namespace engine
