#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include "engine/render/sprite.h"
#include "platform/graphics/display.h"

namespace engine {

// One texture of the atlas, cut into shelves of sprites of about the same height.
struct AtlasPage {
    struct Shelf {
        int top = 0;
        int height = 0;
        int filled = 0;
        std::vector<std::shared_ptr<Sprite>> sprites;
    };

    platform::Texture texture;
    platform::PixelSize size;
    // False for the page of one large sprite.
    bool shared = true;
    std::vector<Shelf> shelves;
};

// Keeps sprites and glyphs together on few textures, and makes room by forgetting those unused longest.
class Atlas {
public:
    // With no display the sprites are only given their places.
    explicit Atlas(platform::Display* display) : _display(display) {}
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;
    ~Atlas();

    // `density` is the pixels to a canvas unit, which sets how much memory is worth spending.
    void BeginFrame(float density);
    int64_t Frame() const { return _frame; }
    // Fills in the sprite's page and texture coordinates. The bitmap must not be empty.
    void Add(const std::shared_ptr<Sprite>& sprite, const platform::Bitmap& bitmap);
    // Now and then, when the first page has room again, sprites on later pages are best made anew: a frame
    // that draws from one page needs few draw calls, and the others can be freed.
    bool ShouldMove(const Sprite& sprite) const {
        return _roomyPage != nullptr && sprite.page != _roomyPage && sprite.page->shared;
    }
    size_t Bytes() const;

private:
    struct Place {
        AtlasPage* page = nullptr;
        AtlasPage::Shelf* shelf = nullptr;
    };

    Place FindPlace(platform::PixelSize size);
    AtlasPage& AddPage(platform::PixelSize size, bool shared);
    void DropUnusedPages();
    void SetPageSide(int side);

    platform::Display* _display;
    std::list<AtlasPage> _pages;
    const AtlasPage* _roomyPage = nullptr;
    int64_t _frame = 0;
    int _pageSide = 0;
    size_t _largeSpriteBytes = 0;
};

}  // namespace engine
