#include "engine/render/atlas.h"

#include <algorithm>
#include <utility>

#include "platform/numbers.h"

namespace engine {
namespace {

using platform::PixelSize;

constexpr int kSmallPage = 2048;
constexpr int kLargePage = 4096;
constexpr float kLargePageDensity = 0.75f;
constexpr float kCanvasBytes = 1080.0f * 1920 * 4;
// How many canvases' worth of large pictures are kept while they are not on show.
constexpr float kLargeSpriteCanvases = 4.5f;
constexpr int64_t kStaleFrames = 60;
// Room is looked for among what has gone unused for this many frames, and then for fewer. What was drawn
// last frame may yet be drawn in this one.
constexpr int64_t kAgesOfEviction[] = {20 * kStaleFrames, kStaleFrames, 1};
constexpr int64_t kTidyingInterval = 20;

}  // namespace

void Atlas::SetDensity(float density) {
    _largeSpriteBytes = static_cast<size_t>(kCanvasBytes * density * density * kLargeSpriteCanvases);
    int side = density > kLargePageDensity ? kLargePage : kSmallPage;
    if (_display != nullptr) side = std::min(side, _display->MaxTextureSize());
    if (std::exchange(_pageSide, side) == side) return;
    _pages.clear();
    AddPage({side, side}, true);
}

void Atlas::BeginFrame() {
    _tidying = ++_frame % kTidyingInterval == 0;
    if (_tidying) DropUnusedPages();
}

void Atlas::Add(const std::shared_ptr<Sprite>& sprite, const platform::Bitmap& bitmap) {
    sprite->atlas = this;
    sprite->lastUsed = _frame;
    sprite->written = ++_writes;
    if (const PixelSize size{bitmap.width, bitmap.height}; IsLarge(size)) {
        PageForLarge(size).Add(sprite, bitmap, 0, _frame);
        return;
    }
    const platform::Bitmap padded = platform::Extrude(bitmap);
    for (AtlasPage& page : _pages) {
        for (const int64_t age : kAgesOfEviction) {
            if (page.IsShared() && page.Add(sprite, padded, 1, _frame - age)) return;
        }
    }
    // A spare page is small, because making a texture takes time in proportion to its size.
    AddPage({_pageSide / 2, _pageSide / 4}, true).Add(sprite, padded, 1, _frame);
}

size_t Atlas::Bytes() const {
    size_t bytes = 0;
    for (const AtlasPage& page : _pages) bytes += page.Bytes();
    return bytes;
}

bool Atlas::FitsMainPage(const Sprite& sprite) const {
    if (sprite.page == &_pages.front() || !sprite.page->IsShared()) return false;
    const Vec2 share = sprite.uvMax - sprite.uvMin;
    const PixelSize page = sprite.page->Size();
    const PixelSize padded{platform::RoundToInt(share.x * static_cast<float>(page.width)) + 2,
                           platform::RoundToInt(-share.y * static_cast<float>(page.height)) + 2};
    return _pages.front().HasRoom(padded, _frame - kStaleFrames);
}

bool Atlas::IsLarge(PixelSize size) const {
    return size.width > _pageSide / 3 || size.height > _pageSide / 6 ||
           size.width * size.height > _pageSide * _pageSide / 40;
}

AtlasPage& Atlas::AddPage(PixelSize size, bool shared) {
    platform::Texture texture = _display != nullptr ? _display->CreateTexture(size) : platform::Texture{};
    return _pages.emplace_back(std::move(texture), size, shared);
}

// Backdrops are all of one size, and writing over an old one is much quicker than making a texture.
AtlasPage& Atlas::PageForLarge(PixelSize size) {
    AtlasPage* oldest = nullptr;
    size_t bytes = size_t{4} * size.width * size.height;
    for (AtlasPage& page : _pages) {
        if (page.IsShared()) continue;
        bytes += page.Bytes();
        const bool suits = page.Size().width == size.width && page.Size().height == size.height &&
                           page.LastUse() < _frame - 1;
        if (suits && (oldest == nullptr || page.LastUse() < oldest->LastUse())) oldest = &page;
    }
    return oldest != nullptr && bytes > _largeSpriteBytes ? *oldest : AddPage(size, false);
}

void Atlas::DropUnusedPages() {
    std::vector<std::pair<int64_t, const AtlasPage*>> newestFirst;
    for (auto page = std::next(_pages.begin()); page != _pages.end(); ++page)
        newestFirst.emplace_back(page->LastUse(), &*page);
    std::ranges::stable_sort(newestFirst, [](const auto& a, const auto& b) { return a.first > b.first; });

    size_t largeBytes = 0;
    for (const auto& [lastUse, page] : newestFirst) {
        const bool spare = page->IsShared()
                               ? lastUse < _frame - kAgesOfEviction[0]
                               : (largeBytes += page->Bytes()) > _largeSpriteBytes && lastUse < _frame - 1;
        if (spare) _pages.remove_if([unused = page](const AtlasPage& each) { return &each == unused; });
    }
}

}  // namespace engine
