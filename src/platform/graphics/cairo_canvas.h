#pragma once

#include <cairo.h>

#include "platform/graphics/bitmap.h"

namespace platform {

// Lets cairo draw straight into a bitmap for as long as it lives. Private to this folder.
class CairoCanvas {
public:
    explicit CairoCanvas(Bitmap& bitmap) : CairoCanvas(bitmap, 0, bitmap.height) {}
    // Only some of its rows.
    CairoCanvas(Bitmap& bitmap, int top, int rows)
        : _surface(cairo_image_surface_create_for_data(
              reinterpret_cast<unsigned char*>(bitmap.pixels.data() + ptrdiff_t{top} * bitmap.width),
              CAIRO_FORMAT_ARGB32, bitmap.width, rows, bitmap.width * 4)),
          _context(cairo_create(_surface)) {}
    CairoCanvas(const CairoCanvas&) = delete;
    CairoCanvas& operator=(const CairoCanvas&) = delete;
    ~CairoCanvas() {
        cairo_destroy(_context);
        cairo_surface_flush(_surface);
        cairo_surface_destroy(_surface);
    }

    cairo_surface_t* Surface() const { return _surface; }
    cairo_t* Context() const { return _context; }

private:
    cairo_surface_t* _surface;
    cairo_t* _context;
};

}  // namespace platform
