#include "platform/graphics/svg.h"

#include <librsvg/rsvg.h>

#include <memory>
#include <stdexcept>

#include "platform/graphics/cairo_canvas.h"

namespace platform {
namespace {

[[noreturn]] void Fail(GError* error) {
    std::string reason = error != nullptr ? error->message : "the picture cannot be drawn";
    g_clear_error(&error);
    std::erase(reason, '\n');
    throw std::runtime_error(reason);
}

}  // namespace

Bitmap RasteriseSvg(std::string_view svg, float width, float height, PixelSize pixels) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
        g_object_unref);
    if (!handle) Fail(error);

    Bitmap bitmap(pixels.width, pixels.height);
    if (!bitmap.Empty()) {
        const CairoCanvas canvas(bitmap);
        cairo_scale(canvas.Context(), pixels.width / double{width}, pixels.height / double{height});
        const RsvgRectangle viewport{0, 0, width, height};
        if (rsvg_handle_render_document(handle.get(), canvas.Context(), &viewport, &error) == FALSE)
            Fail(error);
    }
    return bitmap;
}

}  // namespace platform
