#pragma once

#include <cstdint>
#include <list>
#include <memory>

#include "engine/render/atlas_page.h"

namespace engine {

// Keeps sprites and glyphs together on few textures, and makes room by forgetting those unused longest.
class Atlas {
public:
    // With no display the sprites are only given their places.
    explicit Atlas(platform::Display* display) : _display(display) {}
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    // `density` is the pixels to a canvas unit, which sets how much memory is worth spending. A change may
    // make the main page anew, which is slow.
    void SetDensity(float density);
    void BeginFrame();
    int64_t Frame() const { return _frame; }
    // Fills in the sprite's page, texture coordinates and `written`. The bitmap must not be empty.
    void Add(const std::shared_ptr<Sprite>& sprite, const platform::Bitmap& bitmap);
    // Now and then, when the main page has room again, sprites on spare pages are best made anew: a frame
    // that draws from one page needs few draw calls, and the others can be freed.
    bool ShouldMove(const Sprite& sprite) const { return _tidying && FitsMainPage(sprite); }
    size_t Bytes() const;

private:
    bool FitsMainPage(const Sprite& sprite) const;
    bool IsLarge(platform::PixelSize size) const;
    AtlasPage& AddPage(platform::PixelSize size, bool shared);
    AtlasPage& PageForLarge(platform::PixelSize size);
    void DropUnusedPages();

    platform::Display* _display;
    // The main page comes first.
    std::list<AtlasPage> _pages;
    bool _tidying = false;
    int64_t _frame = 0;
    // How many bitmaps have been written to the pages so far.
    int64_t _writes = 0;
    int _pageSide = 0;
    size_t _largeSpriteBytes = 0;
};

}  // namespace engine
