#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/graphics/bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace platform {

class FragmentCounter;

// A corner of a triangle: pixels from the top left, a premultiplied colour and a place on the texture.
// A colour with no alpha adds its light to what is behind it.
struct Vertex {
    float x;
    float y;
    uint8_t r;
    uint8_t g;
    uint8_t b;
    uint8_t a;
    float u;
    float v;
};

// Pixels on the graphics card. It must go before its display does; a default one holds nothing.
class Texture {
public:
    void Write(int x, int y, const Bitmap& bitmap);
    // Nothing for a default one.
    PixelSize Size() const;

private:
    friend class Display;
    std::shared_ptr<SDL_Texture> _texture;
};

// Reads a window size such as "540x960".
std::optional<PixelSize> ParsePixelSize(std::string_view text);

struct DisplayOptions {
    std::string title;
    // In the desktop's points. A window too tall for the screen opens smaller.
    PixelSize size{540, 960};
    // Draws into memory, and needs no screen.
    bool offscreen = false;
    // Has OpenGL count the fragments that it shades, for measuring.
    bool countFragments = false;
};

// What the display did for the frames presented since it was last asked.
struct DrawingCounts {
    int frames = 0;
    // Pixels shaded by OpenGL, putting back kept pictures included, and pixels copied to and from them.
    uint64_t fragments = 0;
    uint64_t copied = 0;
};

// The game's resizable window, and the triangles drawn in it.
class Display {
public:
    // Throws std::runtime_error, in one clear line, when there is no display or no OpenGL.
    explicit Display(const DisplayOptions& options);

    // The size in points, as pointer events measure it.
    PixelSize WindowSize() const;
    // The size in real pixels: larger than the window's on a dense screen.
    PixelSize DrawableSize() const;
    int MaxTextureSize() const;
    void SetIcon(const Bitmap& icon);

    Texture CreateTexture(PixelSize size);
    // Starts a frame: fills the window with 0xRRGGBB, and keeps later drawing inside `clip`.
    void Clear(uint32_t color, PixelRect clip);
    void DrawTriangles(const Texture& texture, std::span<const Vertex> vertices,
                       std::span<const int> indices);
    // Keeps later drawing inside `clip`, until the next `Clear`.
    void SetClip(PixelRect clip);
    // Keeps what has been drawn since `Clear` as one of two pictures, and puts part of it back later, pixel
    // for pixel, in place of drawing it again. Each picture kept is given a number that no other picture
    // kept on this display has had, and the slot tells which it holds, or 0, so that one who kept a
    // picture knows whether it is still there.
    uint64_t KeepPicture(int slot);
    uint64_t KeptPicture(int slot) const { return _keptNumbers[slot]; }
    void RestorePicture(int slot, PixelRect area);
    // What has been drawn since `Clear`; call it before `Present`.
    Bitmap ReadPixels();
    void Present();
    DrawingCounts TakeCounts();

private:
    // Holds the video system open.
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    // Ends the fragment count of a frame, if one is under way, and gives it.
    uint64_t EndCount();

    Video _video;
    std::shared_ptr<SDL_Window> _window;
    std::shared_ptr<SDL_Renderer> _renderer;
    std::shared_ptr<FragmentCounter> _counter;
    Texture _kept[2];
    uint64_t _keptNumbers[2] = {};
    uint64_t _picturesKept = 0;
    DrawingCounts _counts;
    bool _counting = false;
};

// Tells the player in a box of its own, and returns once it is closed. False at once when there is no
// screen to show it on.
bool ShowErrorBox(const std::string& title, const std::string& message);

}  // namespace platform
