#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/sprite.h"
#include "platform/graphics/display.h"

namespace engine {

// One texture of the atlas, cut into shelves of sprites of about the same height. Where an operation takes
// `unusedSince`, the sprites last drawn before that frame may be evicted to make room.
class AtlasPage {
public:
    // A page that is not `shared` holds one large sprite.
    AtlasPage(platform::Texture texture, platform::PixelSize size, bool shared);
    AtlasPage(const AtlasPage&) = delete;
    AtlasPage& operator=(const AtlasPage&) = delete;
    ~AtlasPage();

    const platform::Texture& GetTexture() const { return _texture; }
    platform::PixelSize Size() const { return _size; }
    size_t Bytes() const { return size_t{4} * _size.width * _size.height; }
    bool IsShared() const { return _shared; }
    int64_t LastUse() const;

    bool HasRoom(platform::PixelSize size, int64_t unusedSince) const;
    // Fills in the sprite's page and texture coordinates, leaving out `border` pixels all round the bitmap.
    // False when there is no room.
    bool Add(const std::shared_ptr<Sprite>& sprite, const platform::Bitmap& bitmap, int border,
             int64_t unusedSince);

private:
    struct Cell {
        int left = 0;
        int right = 0;
        std::shared_ptr<Sprite> sprite;
    };

    struct Shelf {
        int64_t LastUse() const;
        void Evict(int left, int right);

        int top = 0;
        int height = 0;
        // From left to right.
        std::vector<Cell> cells;
    };

    struct Gap {
        size_t shelf = 0;
        int left = 0;
    };

    // Neighbouring shelves, from `first` up to `end`.
    struct Run {
        size_t first = 0;
        size_t end = 0;
        int height = 0;
    };

    int ShelfHeight(int spriteHeight) const;
    std::optional<Gap> FindGap(platform::PixelSize size, int tallestShelf, int64_t unusedSince) const;
    std::optional<Run> FindRun(int height, int64_t unusedSince) const;
    std::optional<Gap> MakeGap(platform::PixelSize size, int64_t unusedSince);

    platform::Texture _texture;
    platform::PixelSize _size;
    bool _shared;
    std::vector<Shelf> _shelves;
};

}  // namespace engine
