#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/geometry.h"
#include "platform/graphics/bitmap.h"

namespace platform {
class Display;
}

namespace engine {

// What building one frame took.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    // How many times over the window's pixels are shaded or copied to show it, once what holds still is kept.
    double windowsFilled = 0;
    // Drawn whole, rather than over the pictures kept of what holds still.
    bool drawnWhole = true;
    // Pictures, figure parts and glyphs that were rasterised for it.
    int rasterised = 0;
    // Sprites that were not ready in time, and those drawn from too few pixels meanwhile.
    int missing = 0;
    int blurred = 0;
    // How long the game's thread sat idle while others rasterised.
    double secondsWaited = 0;
    // False while the window keeps its last picture, because this one is not whole yet.
    bool shown = true;
    // True when the window shows this very picture already, so it was not drawn again.
    bool unchanged = false;
};

enum class Drawing {
    // Over the pictures kept of what holds still, as planned.
    AsPlanned,
    // Every polygon of the list, even those painted over, which leaves the kept pictures as they are.
    Whole,
};

enum class Rasterising {
    // On other threads, which a frame waits a few milliseconds for; the rest follows in the next frames.
    Paced,
    // All that is on show, at its exact size.
    Everything,
};

// Draws the running game, letterboxed, on a display. It must go before the display does.
class Renderer {
public:
    explicit Renderer(platform::Display& display);
    // With no display: it can only `Build`, for a window of this size.
    explicit Renderer(platform::PixelSize size);
    ~Renderer();

    // Builds a paced frame and presents it, if it is to be shown and differs from what the window shows.
    // A frame that is not presented draws nothing, so the window keeps the last picture presented.
    FrameStats DrawFrame();
    // The window has lost or spoilt its picture, as when it is uncovered or resized: the next frame is
    // drawn whatever it shows, and even if some of its art is still on its way.
    void PictureLost();
    // What the player sees, with nothing missing.
    platform::Bitmap Capture();
    // Draws the frame last built and reads it back, without showing it.
    platform::Bitmap ReadBack(Drawing drawing = Drawing::AsPlanned);
    [[nodiscard]] bool SaveScreenshot(const std::string& pngPath);
    // Makes the draw list and goes no further.
    FrameStats Build(Rasterising rasterising = Rasterising::Paced);
    // Shows the draw list in the window, if the frame built last is to be shown; otherwise does nothing.
    void Present();
    // From now on, each frame presented is read back first, exactly as drawn, for `LastPresented`.
    void ReadBackWhenPresenting();
    const platform::Bitmap& LastPresented() const;

    void SetWindowIcon(std::string_view picture);

private:
    struct State;

    // Makes the draw list; `Plan` then chooses how to draw it over what the window keeps.
    FrameStats Gather(Rasterising rasterising);
    void Plan(FrameStats& stats);
    void Paint();
    void Submit(Drawing drawing = Drawing::AsPlanned);
    bool ShowsAlready() const;

    std::unique_ptr<State> _state;
};

// Where the canvas lies in a window of that size.
platform::PixelRect Letterbox(platform::PixelSize window);
// From a point of the window, measured from its top left, to the canvas.
Vec2 WindowToCanvas(Vec2 point, platform::PixelSize window);

}  // namespace engine
