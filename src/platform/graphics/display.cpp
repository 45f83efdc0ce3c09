/*
 * Opens an SDL window, on a screen or off it, and draws textured triangles in it with OpenGL. A
 * frame goes from `Clear` through `DrawTriangles` to `Present`. In between, `KeepPicture` can copy
 * what has been drawn into a numbered slot, which `RestorePicture` draws back later. If fragments
 * are counted, `Clear` opens a count and `Present` closes it, adding to the totals that
 * `TakeCounts` returns and resets.
 */
#include "platform/graphics/display.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/format.h"
#include "platform/graphics/fragment_counter.h"
#include "platform/quiet_stderr.h"

#ifdef PAWLIND_SANITIZE
// Once the graphics driver is unloaded, the memory it keeps for good would be reported as leaked.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
#endif

namespace platform {
namespace {

// `DrawTriangles` passes our vertices to SDL without converting them, so both layouts must agree;
// a field moved in one of them stops the build here.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, r) == offsetof(SDL_Vertex, color) &&
              offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));

constexpr PixelSize kSmallestWindow{180, 320};
constexpr int kLongestSide = 8192;
constexpr int kTitleBarRoom = 48;

// SDL keeps only its latest error message, so this must follow the failed call before SDL is used
// for anything else.
[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

// With no screen to be found, SDL may quietly settle for a driver that shows nothing.
bool FellBackToNoScreen() {
    // Needs the video subsystem running, as there is no driver name before that. A driver named in
    // the environment was asked for and is no fallback.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") == nullptr && (driver == "offscreen" || driver == "dummy");
}

PixelSize FitOnScreen(PixelSize size) {
    SDL_Rect screen{};
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0 || size.height <= screen.h) return size;
    // The width follows the height to keep the shape. A window of 540 by 960 on a screen with 768
    // usable rows becomes 720 high and 540 * 720 / 960 = 405 wide.
    const int height = std::max(screen.h - kTitleBarRoom, kSmallestWindow.height);
    return {size.width * height / size.height, height};
}

// Divides each colour by the alpha: 0x80400000 has red 64 at alpha 128, and 64 * 255 / 128 gives
// 127, so it becomes 0x807f0000. A clear pixel returns early to avoid dividing by zero, and the
// cap stops a channel larger than its alpha from spilling into the next one.
uint32_t Unpremultiply(uint32_t pixel) {
    const uint32_t alpha = pixel >> 24;
    if (alpha == 0) return 0;
    uint32_t result = alpha << 24;
    for (const int shift : {16, 8, 0})
        result |= std::min((pixel >> shift & 255) * 255 / alpha, 255U) << shift;
    return result;
}

// OpenGL in software compiles its shaders at first use, which would stall the first picture. Textures whose
// sides are powers of two have their own.
void CompileShaders(Display& display) {
    constexpr Vertex kClearCorners[] = {{0, 0}, {4, 0}, {0, 4}};
    constexpr int kTriangle[] = {0, 1, 2};
    const PixelSize size = display.DrawableSize();
    display.Clear(0, {0, 0, size.width, size.height});
    // 4 is a power of two and 3 is not, so both kinds of shader are met.
    for (const int side : {4, 3})
        display.DrawTriangles(display.CreateTexture({side, side}), kClearCorners, kTriangle);
    // This counts like any other frame, so the first `TakeCounts` includes it.
    display.Present();
}

}  // namespace

std::optional<PixelSize> ParsePixelSize(std::string_view text) {
    const std::vector<std::string> sides = Split(text, 'x');
    if (sides.size() != 2) return std::nullopt;
    // A side that cannot be read becomes 0 and is refused with the other bad sizes: "360x640"
    // passes, while "360x", "0x640" and "9000x640" do not.
    const PixelSize size{ParseInt(sides[0]).value_or(0), ParseInt(sides[1]).value_or(0)};
    const auto [shorter, longer] = std::minmax(size.width, size.height);
    if (shorter <= 0 || longer > kLongestSide) return std::nullopt;
    return size;
}

PixelSize Texture::Size() const {
    // A texture that was never created reports 0 by 0, which `RestorePicture` relies on to
    // recognise an empty slot.
    PixelSize size;
    if (_texture) SDL_QueryTexture(_texture.get(), nullptr, nullptr, &size.width, &size.height);
    return size;
}

void Texture::Write(int x, int y, const Bitmap& bitmap) {
    if (!_texture || bitmap.Empty()) return;
    const SDL_Rect block{x, y, bitmap.width, bitmap.height};
    // The last argument is the length of a row in bytes, at four bytes a pixel.
    SDL_UpdateTexture(_texture.get(), &block, bitmap.pixels.data(), bitmap.width * 4);
}

Display::Video::Video(bool offscreen) {
    const QuietStderr quiet;
    if (offscreen) {
        // Override priority beats an SDL_VIDEODRIVER set in the environment, which a plain
        // `SDL_SetHint` would not.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SDL would otherwise turn an interrupt or termination signal into a quit event instead of
        // letting it end the program.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    // SDL turns batching off by default when a render driver is named, as it is just above.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
    if (!offscreen && FellBackToNoScreen()) {
        // The destructor does not run for a constructor that throws, so the subsystem is closed by
        // hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("there is no display to open a window on");
    }
}

Display::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Display::Display(const DisplayOptions& options) : _video(options.offscreen) {
    // `_video` is already up at this point, as it must be before SDL can report the screen's
    // bounds or open a window.
    const PixelSize size = options.offscreen ? options.size : FitOnScreen(options.size);
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                         size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) Fail("cannot open an OpenGL window");
    // Given an owner at once, so that a failure further down still destroys the window.
    _window = {window, SDL_DestroyWindow};
    if (!options.offscreen) SDL_SetWindowMinimumSize(window, kSmallestWindow.width, kSmallestWindow.height);

    // Off screen there is no refresh to wait for, so frames are not held back.
    const Uint32 pacing = options.offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | pacing);
    if (renderer == nullptr) Fail("OpenGL is not available");
    _renderer = {renderer, SDL_DestroyRenderer};
    if (options.countFragments) _counter = std::make_shared<FragmentCounter>();
    // Comes last because it draws a whole frame with the finished renderer.
    if (!options.offscreen) CompileShaders(*this);
}

PixelSize Display::WindowSize() const {
    PixelSize size;
    SDL_GetWindowSize(_window.get(), &size.width, &size.height);
    return size;
}

// In real pixels, so on a dense screen it can be larger than `WindowSize`.
PixelSize Display::DrawableSize() const {
    PixelSize size;
    SDL_GetRendererOutputSize(_renderer.get(), &size.width, &size.height);
    return size;
}

int Display::MaxTextureSize() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(_renderer.get(), &info);
    return std::min(info.max_texture_width, info.max_texture_height);
}

void Display::SetIcon(const Bitmap& icon) {
    if (icon.Empty()) return;
    // SDL expects icons with plain alpha. The surface below borrows this copy's memory instead of
    // owning it, so the copy must outlive the surface.
    Bitmap straight = icon;
    for (uint32_t& pixel : straight.pixels) pixel = Unpremultiply(pixel);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(straight.pixels.data(), icon.width, icon.height,
                                                              32, icon.width * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(_window.get(), surface);
    SDL_FreeSurface(surface);
}

Texture Display::CreateTexture(PixelSize size) {
    SDL_Texture* handle = SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_STATIC, size.width, size.height);
    if (handle == nullptr) Fail("cannot make a texture");
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    // Our colours are already multiplied by their alpha, so they are added as they are and only
    // what lies beneath is scaled by one minus alpha. SDL's usual blending would multiply a second
    // time and darken soft edges.
    SDL_SetTextureBlendMode(
        handle, SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                           SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                           SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
    Texture texture;
    texture._texture = {handle, SDL_DestroyTexture};
    return texture;
}

void Display::Clear(uint32_t color, PixelRect clip) {
    SDL_SetRenderDrawColor(_renderer.get(), color >> 16 & 255, color >> 8 & 255, color & 255, 255);
    // This clears the whole window whatever clip is still set from the last frame; the new clip
    // applies only to the drawing that follows.
    SDL_RenderClear(_renderer.get());
    SetClip(clip);
    if (!_counter) return;
    // A frame that was read but not shown is not counted.
    EndCount();
    // Sends the batched clear to OpenGL before the count begins, so that it is not counted as part
    // of the frame.
    SDL_RenderFlush(_renderer.get());
    _counter->Begin();
    _counting = true;
}

void Display::SetClip(PixelRect clip) {
    const SDL_Rect block{clip.x, clip.y, clip.width, clip.height};
    SDL_RenderSetClipRect(_renderer.get(), &block);
}

// Call it before `Present`, after which the buffer's contents are no longer defined. Reading the
// window back makes the processor wait for the drawing to finish.
uint64_t Display::KeepPicture(int slot) {
    // Read from the buffer that is being drawn, which holds this frame and only this frame since `Clear`.
    const Bitmap picture = ReadPixels();
    Texture& kept = _kept[slot];
    // The slot's texture is reused until the window changes size.
    if (kept.Size() != PixelSize{picture.width, picture.height}) {
        kept = CreateTexture({picture.width, picture.height});
        // Each pixel's middle then takes its own pixel alone, whatever the rounding.
        SDL_SetTextureScaleMode(kept._texture.get(), SDL_ScaleModeNearest);
    }
    kept.Write(0, 0, picture);
    _counts.copied += picture.pixels.size();
    // One sequence serves all slots, so a slot that is filled again gets a new number.
    return _keptNumbers[slot] = ++_picturesKept;
}

void Display::RestorePicture(int slot, PixelRect area) {
    const PixelSize size = _kept[slot].Size();
    // Nothing was ever kept here; going on would divide by zero.
    if (size.width == 0) return;
    const auto left = static_cast<float>(area.x);
    const auto top = static_cast<float>(area.y);
    const auto right = static_cast<float>(area.x + area.width);
    const auto bottom = static_cast<float>(area.y + area.height);
    const auto width = static_cast<float>(size.width);
    const auto height = static_cast<float>(size.height);
    // Each corner takes the texture from the same place it is drawn at, so the picture returns
    // unmoved: in one 400 wide, an area from x = 100 to 300 uses 0.25 to 0.75. White corners leave
    // the colours unchanged.
    const Vertex corners[] = {{left, top, 255, 255, 255, 255, left / width, top / height},
                              {right, top, 255, 255, 255, 255, right / width, top / height},
                              {right, bottom, 255, 255, 255, 255, right / width, bottom / height},
                              {left, bottom, 255, 255, 255, 255, left / width, bottom / height}};
    constexpr int kQuad[] = {0, 1, 2, 0, 2, 3};
    DrawTriangles(_kept[slot], corners, kQuad);
    _counts.copied += static_cast<uint64_t>(area.width) * static_cast<uint64_t>(area.height);
}

uint64_t Display::EndCount() {
    // Reading the flag also clears it, so each `Begin` gets one `End` and a further call returns
    // 0.
    if (!std::exchange(_counting, false)) return 0;
    // Batched triangles must reach OpenGL while the count is still open, or they would be missing
    // from it.
    SDL_RenderFlush(_renderer.get());
    return _counter->End();
}

DrawingCounts Display::TakeCounts() {
    return std::exchange(_counts, {});
}

void Display::DrawTriangles(const Texture& texture, std::span<const Vertex> vertices,
                            std::span<const int> indices) {
    SDL_RenderGeometry(_renderer.get(), texture._texture.get(),
                       reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                       static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()));
}

Bitmap Display::ReadPixels() {
    const PixelSize size = DrawableSize();
    Bitmap bitmap(size.width, size.height);
    if (SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(),
                             size.width * 4) != 0) {
        Fail("cannot read the window's pixels");
    }
    // The window's own alpha has no meaning for a picture. Made opaque, a kept picture fully
    // covers whatever it is drawn over.
    for (uint32_t& pixel : bitmap.pixels) pixel |= 0xff000000U;
    return bitmap;
}

void Display::Present() {
    // Closed before the picture is shown, so the count covers the frame's drawing alone; with no
    // count open this adds 0.
    _counts.fragments += EndCount();
    ++_counts.frames;
    SDL_RenderPresent(_renderer.get());
}

bool ShowErrorBox(const std::string& title, const std::string& message) {
    const QuietStderr quiet;
    // It has no parent window and SDL allows it before any start-up, so it can also report that a
    // Display could not be made.
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
}

}  // namespace platform
