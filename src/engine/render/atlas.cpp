#include "engine/render/atlas.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace engine {
namespace {

using platform::PixelSize;
using Shelf = AtlasPage::Shelf;

constexpr int kSmallPage = 2048;
constexpr int kLargePage = 4096;
constexpr float kLargePageDensity = 0.75f;
constexpr float kCanvasBytes = 1080.0f * 1920 * 4;
// How many canvases' worth of large pictures are kept while they are not on show.
constexpr float kLargeSpriteCanvases = 6;
constexpr int64_t kStaleFrames = 60;
constexpr int64_t kTidyingInterval = 20;
constexpr int64_t kNever = std::numeric_limits<int64_t>::min();

int64_t LastUse(const Shelf& shelf) {
    int64_t last = kNever;
    for (const auto& sprite : shelf.sprites) last = std::max(last, sprite->lastUsed);
    return last;
}

int64_t LastUse(const AtlasPage& page) {
    int64_t last = kNever;
    for (const Shelf& shelf : page.shelves) last = std::max(last, LastUse(shelf));
    return last;
}

void Evict(const Shelf& shelf) {
    for (const auto& sprite : shelf.sprites) sprite->atlas = nullptr;
}

void Evict(const AtlasPage& page) {
    for (const Shelf& shelf : page.shelves) Evict(shelf);
}

size_t BytesOf(const AtlasPage& page) {
    return size_t{4} * page.size.width * page.size.height;
}

// Heights come in steps of about a sixth, so that sprites share shelves.
int ShelfHeight(int spriteHeight) {
    int height = 16;
    while (height < spriteHeight) height += std::max(height / 6, 8);
    return height;
}

// Neighbouring shelves of one page, from `first` up to `end`.
struct Run {
    size_t first = 0;
    size_t end = 0;
    int height = 0;
    int64_t lastUse = kNever;
};

Run RunFrom(const AtlasPage& page, size_t first, int height) {
    Run run{first, first};
    for (; run.end < page.shelves.size() && run.height < height; ++run.end) {
        run.height += page.shelves[run.end].height;
        run.lastUse = std::max(run.lastUse, LastUse(page.shelves[run.end]));
    }
    return run;
}

Shelf& ReplaceRun(AtlasPage& page, const Run& run, int height) {
    const auto first = page.shelves.begin() + static_cast<ptrdiff_t>(run.first);
    const auto end = page.shelves.begin() + static_cast<ptrdiff_t>(run.end);
    const int top = first->top;
    for (auto shelf = first; shelf != end; ++shelf) Evict(*shelf);
    auto at = page.shelves.erase(first, end);
    if (run.height > height) at = page.shelves.insert(at, Shelf{top + height, run.height - height});
    return *page.shelves.insert(at, Shelf{top, height});
}

// Clears a shelf of that height where the page has gone unused longest; null if all was used since then.
Shelf* Reclaim(AtlasPage& page, int height, int64_t unusedSince) {
    Run oldest{.lastUse = unusedSince};
    for (size_t first = 0; first < page.shelves.size(); ++first) {
        const Run run = RunFrom(page, first, height);
        if (run.height >= height && run.lastUse < oldest.lastUse) oldest = run;
    }
    return oldest.height > 0 ? &ReplaceRun(page, oldest, height) : nullptr;
}

Shelf* LowestOpenShelf(AtlasPage& page, PixelSize size) {
    Shelf* lowest = nullptr;
    for (Shelf& shelf : page.shelves) {
        const bool fits =
            shelf.filled > 0 && shelf.height >= size.height && shelf.filled + size.width <= page.size.width;
        if (fits && (lowest == nullptr || shelf.height < lowest->height)) lowest = &shelf;
    }
    return lowest;
}

bool IsRoomy(const AtlasPage& page, int64_t unusedSince) {
    int free = 0;
    for (const Shelf& shelf : page.shelves) free += LastUse(shelf) < unusedSince ? shelf.height : 0;
    return free >= page.size.height / 4;
}

}  // namespace

Atlas::~Atlas() {
    for (const AtlasPage& page : _pages) Evict(page);
}

void Atlas::BeginFrame(float density) {
    ++_frame;
    const int side = density > kLargePageDensity ? kLargePage : kSmallPage;
    SetPageSide(_display != nullptr ? std::min(side, _display->MaxTextureSize()) : side);
    _largeSpriteBytes = static_cast<size_t>(kCanvasBytes * density * density * kLargeSpriteCanvases);
    _roomyPage = nullptr;
    if (_frame % kTidyingInterval != 0) return;
    DropUnusedPages();
    const auto first = std::ranges::find_if(_pages, &AtlasPage::shared);
    if (first != _pages.end() && IsRoomy(*first, _frame - kStaleFrames)) _roomyPage = &*first;
}

void Atlas::Add(const std::shared_ptr<Sprite>& sprite, const platform::Bitmap& bitmap) {
    const platform::Bitmap padded = platform::Extrude(bitmap);
    const auto [page, shelf] = FindPlace({padded.width, padded.height});
    page->texture.Write(shelf->filled, shelf->top, padded);

    const auto across = [width = page->size.width](int x) {
        return static_cast<float>(x) / static_cast<float>(width);
    };
    const auto down = [height = page->size.height](int y) {
        return static_cast<float>(y) / static_cast<float>(height);
    };
    sprite->atlas = this;
    sprite->page = page;
    sprite->lastUsed = _frame;
    sprite->uvMin = {across(shelf->filled + 1), down(shelf->top + 1 + bitmap.height)};
    sprite->uvMax = {across(shelf->filled + 1 + bitmap.width), down(shelf->top + 1)};
    shelf->filled += padded.width;
    shelf->sprites.push_back(sprite);
}

size_t Atlas::Bytes() const {
    size_t bytes = 0;
    for (const AtlasPage& page : _pages) bytes += BytesOf(page);
    return bytes;
}

Atlas::Place Atlas::FindPlace(PixelSize size) {
    if (size.width > _pageSide || size.height > _pageSide / 4 ||
        size.width * size.height > _pageSide * _pageSide / 24) {
        DropUnusedPages();
        AtlasPage& page = AddPage(size, false);
        return {&page, &page.shelves.front()};
    }
    const int height = ShelfHeight(size.height);
    for (AtlasPage& page : _pages) {
        if (!page.shared) continue;
        Shelf* shelf = LowestOpenShelf(page, size);
        // What was drawn last frame may yet be drawn in this one.
        if (shelf == nullptr || shelf->height > height) {
            if (Shelf* fresh = Reclaim(page, height, _frame - 1)) shelf = fresh;
        }
        if (shelf != nullptr) return {&page, shelf};
    }
    AtlasPage& page = AddPage({_pageSide, _pageSide}, true);
    return {&page, Reclaim(page, height, _frame)};
}

void Atlas::SetPageSide(int side) {
    if (std::exchange(_pageSide, side) == side) return;
    for (const AtlasPage& page : _pages) Evict(page);
    _pages.clear();
}

AtlasPage& Atlas::AddPage(PixelSize size, bool shared) {
    platform::Texture texture = _display != nullptr ? _display->CreateTexture(size) : platform::Texture{};
    return _pages.emplace_back(AtlasPage{std::move(texture), size, shared, {Shelf{0, size.height}}});
}

void Atlas::DropUnusedPages() {
    std::vector<std::pair<int64_t, const AtlasPage*>> newestFirst;
    for (const AtlasPage& page : _pages) newestFirst.emplace_back(LastUse(page), &page);
    std::ranges::stable_sort(newestFirst, [](const auto& a, const auto& b) { return a.first > b.first; });

    size_t largeBytes = 0;
    int sharedPages = 0;
    for (const auto& [lastUse, page] : newestFirst) {
        const bool spare = page->shared
                               ? ++sharedPages > 1 && lastUse < _frame - kStaleFrames
                               : (largeBytes += BytesOf(*page)) > _largeSpriteBytes && lastUse < _frame - 1;
        if (!spare) continue;
        if (page == _roomyPage) _roomyPage = nullptr;
        Evict(*page);
        _pages.remove_if([unused = page](const AtlasPage& each) { return &each == unused; });
    }
}

}  // namespace engine
