#include "engine/render/renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render/painter.h"
#include "engine/render/picture.h"
#include "engine/render/sprite_cache.h"
#include "engine/render/still_layers.h"
#include "engine/scene/graphic.h"
#include "platform/numbers.h"

namespace engine {
namespace {

constexpr uint32_t kLetterboxColor = 0x241733;
constexpr float kIconPixels = 128;
// A new figure may need one pass to be measured, one to order its parts and one to be drawn.
constexpr int kMostPasses = 4;
// A screen appears whole, a moment late, rather than piece by piece; but the window never stands for longer.
constexpr int kMostFramesHeld = 15;

}  // namespace

struct Renderer::State {
    State(platform::Display* target, platform::PixelSize window) : display(target), cache(target) {
        Resize(window);
    }

    void Resize(platform::PixelSize window) {
        size = window;
        cache.SetDensity(static_cast<float>(Letterbox(size).width) / kCanvasSize.x);
    }

    platform::Display* display;
    platform::PixelSize size;
    SpriteCache cache;
    DrawList list;
    StillLayers layers;
    std::vector<DrawItem> items;
    std::vector<DrawnItem> drawn;
    int framesIncomplete = 0;
    // Whether the frame last built is to be shown.
    bool builtShown = false;

    // What the window shows, so that a picture that has not changed costs no drawing.
    bool windowKept = false;
    // The window shows what it was not given, so the next frame is drawn even with art missing.
    bool windowSpoilt = false;
    bool readingBack = false;
    platform::Bitmap lastPresented;
    DrawList shownList;
    platform::PixelSize shownSize;
};

Renderer::Renderer(platform::Display& display)
    : _state(std::make_unique<State>(&display, display.DrawableSize())) {}

Renderer::Renderer(platform::PixelSize size) : _state(std::make_unique<State>(nullptr, size)) {}

Renderer::~Renderer() = default;

FrameStats Renderer::Build(Rasterising rasterising) {
    FrameStats stats = Gather(rasterising);
    Plan(stats);
    return stats;
}

FrameStats Renderer::Gather(Rasterising rasterising) {
    State& state = *_state;
    if (state.display != nullptr) state.Resize(state.display->DrawableSize());
    state.cache.BeginFrame(rasterising);
    CollectDrawItems(state.items);
    Paint();
    for (int pass = 1; pass < kMostPasses && state.cache.AwaitOrders(); ++pass) Paint();

    FrameStats stats = state.cache.Stats();
    stats.drawCalls = state.list.DrawCalls();
    stats.triangles = state.list.Triangles();
    state.framesIncomplete = stats.missing + stats.blurred > 0 ? state.framesIncomplete + 1 : 0;
    stats.shown =
        state.framesIncomplete == 0 || state.framesIncomplete > kMostFramesHeld || state.windowSpoilt;
    state.builtShown = stats.shown;
    return stats;
}

// Only a frame that is to be drawn is planned: on a still screen, planning the same frame again and again
// would cost more than the rest of the step.
void Renderer::Plan(FrameStats& stats) {
    State& state = *_state;
    state.layers.Plan(state.list, state.drawn, Letterbox(state.size), state.size);
    stats.windowsFilled =
        state.layers.PlannedPixels() / (static_cast<double>(state.size.width) * state.size.height);
    stats.drawnWhole = state.layers.DrawsWhole();
}

void Renderer::Paint() {
    State& state = *_state;
    state.list.Clear();
    state.drawn.clear();
    Painter painter(state.cache, state.list, Letterbox(state.size));
    for (const DrawItem& item : state.items) {
        if (item.graphic->GetColor().a <= 0 || item.clip.IsEmpty()) continue;
        const size_t first = state.list.Polygons();
        painter.Begin(item);
        item.graphic->Draw(painter);
        state.drawn.push_back({item.graphic, first, state.list.Polygons()});
    }
}

// Every pixel of the window is drawn anew: the clear fills it all, and the kept pictures are put back over
// the whole of it before anything is drawn in part. What the back buffer held before, which after a present
// may be any earlier frame or nothing, never shows.
void Renderer::Submit(Drawing drawing) {
    _state->display->Clear(kLetterboxColor, Letterbox(_state->size));
    if (drawing == Drawing::Whole) return _state->list.Submit(*_state->display);
    _state->layers.Submit(*_state->display, _state->list);
}

void Renderer::Present() {
    if (_state->display == nullptr || !_state->builtShown) return;
    Submit();
    if (_state->readingBack) _state->lastPresented = _state->display->ReadPixels();
    _state->display->Present();
    _state->windowSpoilt = false;
}

void Renderer::ReadBackWhenPresenting() {
    _state->readingBack = true;
}

const platform::Bitmap& Renderer::LastPresented() const {
    return _state->lastPresented;
}

FrameStats Renderer::DrawFrame() {
    FrameStats stats = Gather(Rasterising::Paced);
    if (!stats.shown) return stats;
    stats.unchanged = ShowsAlready();
    if (stats.unchanged) return stats;
    Plan(stats);
    Present();
    State& state = *_state;
    state.windowKept = true;
    state.shownList = state.list;
    state.shownSize = state.size;
    return stats;
}

void Renderer::PictureLost() {
    _state->windowKept = false;
    _state->windowSpoilt = true;
}

// The same triangles from the same sprites, in a window of the same size, make the same picture.
bool Renderer::ShowsAlready() const {
    const State& state = *_state;
    return state.windowKept && state.size == state.shownSize && state.list == state.shownList;
}

platform::Bitmap Renderer::Capture() {
    if (_state->display == nullptr) return {};
    Build(Rasterising::Everything);
    return ReadBack();
}

platform::Bitmap Renderer::ReadBack(Drawing drawing) {
    if (_state->display == nullptr) return {};
    Submit(drawing);
    return _state->display->ReadPixels();
}

bool Renderer::SaveScreenshot(const std::string& pngPath) {
    const platform::Bitmap picture = Capture();
    return !picture.Empty() && platform::SavePng(picture, pngPath);
}

void Renderer::SetWindowIcon(std::string_view picture) {
    const Picture* icon = FindPicture(picture);
    if (icon == nullptr || _state->display == nullptr) return;
    _state->display->SetIcon(icon->Rasterise(kIconPixels / icon->Size().x).bitmap);
}

platform::PixelRect Letterbox(platform::PixelSize window) {
    const double scale =
        std::min(window.width / double{kCanvasSize.x}, window.height / double{kCanvasSize.y});
    const int width = std::max(platform::RoundToInt(kCanvasSize.x * scale), 1);
    const int height = std::max(platform::RoundToInt(kCanvasSize.y * scale), 1);
    return {(window.width - width) / 2, (window.height - height) / 2, width, height};
}

Vec2 WindowToCanvas(Vec2 point, platform::PixelSize window) {
    const platform::PixelRect box = Letterbox(window);
    const float across = (point.x - static_cast<float>(box.x)) / static_cast<float>(box.width);
    const float down = (point.y - static_cast<float>(box.y)) / static_cast<float>(box.height);
    return Vec2{across - 0.5f, 0.5f - down} * kCanvasSize;
}

}  // namespace engine
