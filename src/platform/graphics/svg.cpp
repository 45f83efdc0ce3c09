/*
 * Draws an SVG document into a bitmap with librsvg and Cairo, splitting large pictures into
 * horizontal bands that are drawn at the same time. The bands write to separate rows of one
 * bitmap, and each parses the document for itself, so no librsvg handle is shared between threads.
 * A failure in a band reaches the caller as an exception.
 */
#include "platform/graphics/svg.h"

#include <librsvg/rsvg.h>

#include <future>
#include <memory>
#include <stdexcept>

#include "platform/graphics/cairo_canvas.h"

namespace platform {
namespace {

// A backdrop is drawn in bands, each on a thread of its own.
constexpr size_t kPixelsWorthBands = 400000;
constexpr int kBands = 4;

[[noreturn]] void Fail(GError* error) {
    std::string reason = error != nullptr ? error->message : "the picture cannot be drawn";
    g_clear_error(&error);
    std::erase(reason, '\n');
    throw std::runtime_error(reason);
}

void DrawRows(std::string_view svg, float width, float height, Bitmap& bitmap, int top, int rows) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
        g_object_unref);
    if (!handle) Fail(error);
    // Parsing comes first, so a broken document throws even when there are no pixels to draw.
    if (bitmap.Empty()) return;

    const CairoCanvas canvas(bitmap, top, rows);
    // Moves the band's first row to the top of its canvas. The scale is that of the whole bitmap,
    // so neighbouring bands line up.
    cairo_translate(canvas.Context(), 0, -top);
    cairo_scale(canvas.Context(), bitmap.width / double{width}, bitmap.height / double{height});
    const RsvgRectangle viewport{0, 0, width, height};
    if (rsvg_handle_render_document(handle.get(), canvas.Context(), &viewport, &error) == FALSE) Fail(error);
}

}  // namespace

Bitmap RasteriseSvg(std::string_view svg, float width, float height, PixelSize pixels) {
    Bitmap bitmap(pixels.width, pixels.height);
    const int bands = bitmap.pixels.size() < kPixelsWorthBands ? 1 : kBands;
    const auto drawBand = [&](int band) {
        // Rounding leaves no gap or overlap: 10 rows in 4 bands start at 0, 2, 5 and 7.
        const int top = bitmap.height * band / bands;
        DrawRows(svg, width, height, bitmap, top, bitmap.height * (band + 1) / bands - top);
    };
    std::vector<std::future<void>> others;
    for (int band = 1; band < bands; ++band) others.push_back(std::async(std::launch::async, drawBand, band));
    drawBand(0);
    // Passes on a band's exception. If one is thrown earlier, destroying the futures still waits
    // for their threads, which use the bitmap.
    for (std::future<void>& other : others) other.get();
    return bitmap;
}

}  // namespace platform
