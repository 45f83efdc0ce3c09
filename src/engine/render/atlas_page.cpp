/*
 * Packs bitmaps into one texture by shelves, strips that together always fill the page from top to
 * bottom. Add has MakeGap choose a place, evicts what still lies there, writes the pixels and
 * gives the sprite its texture coordinates; HasRoom answers the same question without changing
 * anything. Age is read from `lastUsed` in the sprites themselves, so eviction is only as good as
 * that number. A sprite learns that it was evicted by its `atlas` turning null.
 */
#include "engine/render/atlas_page.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

using platform::PixelSize;

// As `unusedSince` it allows no eviction, since no frame comes before it; as a last use it makes
// an empty shelf the oldest of all.
constexpr int64_t kNever = std::numeric_limits<int64_t>::min();

Vec2 ToVec2(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

int64_t AtlasPage::Shelf::LastUse() const {
    int64_t last = kNever;
    for (const Cell& cell : cells) last = std::max(last, cell.sprite->lastUsed);
    return last;
}

// `right` is one past the last pixel, so cells that merely touch the range stay: Evict(10, 20)
// drops a cell from 5 to 11 but keeps one from 0 to 10.
void AtlasPage::Shelf::Evict(int left, int right) {
    std::erase_if(cells, [&](const Cell& cell) {
        if (cell.right <= left || cell.left >= right) return false;
        cell.sprite->atlas = nullptr;
        return true;
    });
}

AtlasPage::AtlasPage(platform::Texture texture, PixelSize size, bool shared)
    : _texture(std::move(texture)), _size(size), _shared(shared), _shelves{Shelf{0, size.height}} {}

AtlasPage::~AtlasPage() {
    for (Shelf& shelf : _shelves) shelf.Evict(0, _size.width);
}

int64_t AtlasPage::LastUse() const {
    int64_t last = kNever;
    for (const Shelf& shelf : _shelves) last = std::max(last, shelf.LastUse());
    return last;
}

bool AtlasPage::HasRoom(PixelSize size, int64_t unusedSince) const {
    return FindGap(size, _size.height, unusedSince) || FindRun(ShelfHeight(size.height), unusedSince);
}

bool AtlasPage::Add(const std::shared_ptr<Sprite>& sprite, const platform::Bitmap& bitmap, int border,
                    int64_t unusedSince) {
    const std::optional<Gap> gap = MakeGap({bitmap.width, bitmap.height}, unusedSince);
    if (!gap) return false;
    Shelf& shelf = _shelves[gap->shelf];
    const Cell cell{gap->left, gap->left + bitmap.width, sprite};
    shelf.Evict(cell.left, cell.right);
    // FindGap walks the cells from left to right and needs them sorted.
    shelf.cells.insert(std::ranges::upper_bound(shelf.cells, cell.left, {}, &Cell::left), cell);
    _texture.Write(cell.left, shelf.top, bitmap);

    const Vec2 pixel{1 / static_cast<float>(_size.width), 1 / static_cast<float>(_size.height)};
    sprite->page = this;
    // uvMin gets the larger v, so v runs against the picture's own y.
    sprite->uvMin = ToVec2(cell.left + border, shelf.top + bitmap.height - border) * pixel;
    sprite->uvMax = ToVec2(cell.right - border, shelf.top + border) * pixel;
    return true;
}

// Heights come in steps of about a sixth, so that sprites share shelves.
int AtlasPage::ShelfHeight(int spriteHeight) const {
    // The steps run 16, 24, 32, 40, 48, 56, 65, 75, so a height of 50 gets a shelf of 56.
    int height = 16;
    while (height < spriteHeight) height += std::max(height / 6, 8);
    return std::min(height, _size.height);
}

// On the lowest shelf in use that has one.
std::optional<AtlasPage::Gap> AtlasPage::FindGap(PixelSize size, int tallestShelf,
                                                 int64_t unusedSince) const {
    std::optional<Gap> lowest;
    for (size_t index = 0; index < _shelves.size(); ++index) {
        const Shelf& shelf = _shelves[index];
        if (shelf.cells.empty() || shelf.height < size.height || shelf.height > tallestShelf) continue;
        int left = 0;
        // Old cells are passed over as if free. For a width of 50 and cells 0-40 in use, 40-60 old
        // and 100-130 in use, `left` ends at 40.
        for (const Cell& cell : shelf.cells) {
            if (left + size.width <= cell.left) break;
            if (cell.sprite->lastUsed >= unusedSince) left = cell.right;
        }
        if (left + size.width > _size.width) continue;
        lowest = Gap{index, left};
        tallestShelf = shelf.height - 1;
    }
    return lowest;
}

// The one that has gone unused longest.
std::optional<AtlasPage::Run> AtlasPage::FindRun(int height, int64_t unusedSince) const {
    std::optional<Run> oldest;
    for (size_t first = 0; first < _shelves.size(); ++first) {
        Run run{first, first};
        int64_t lastUse = kNever;
        for (; run.end < _shelves.size() && run.height < height && lastUse < unusedSince; ++run.end) {
            run.height += _shelves[run.end].height;
            lastUse = std::max(lastUse, _shelves[run.end].LastUse());
        }
        if (run.height < height || lastUse >= unusedSince) continue;
        oldest = run;
        // Later runs must be older still, so the first of equals wins.
        unusedSince = lastUse;
    }
    return oldest;
}

// Best is free room on a shelf of the right height, then a new shelf, then the place of old sprites.
std::optional<AtlasPage::Gap> AtlasPage::MakeGap(PixelSize size, int64_t unusedSince) {
    const int height = ShelfHeight(size.height);
    if (const auto free = FindGap(size, height, kNever)) return free;
    const std::optional<Run> run = FindRun(height, unusedSince);
    if (!run) return FindGap(size, _size.height, unusedSince);

    const auto first = _shelves.begin() + static_cast<ptrdiff_t>(run->first);
    const auto end = _shelves.begin() + static_cast<ptrdiff_t>(run->end);
    const int top = first->top;
    // Must come before the erase, or the sprites would not learn that they lost their place.
    for (auto shelf = first; shelf != end; ++shelf) shelf->Evict(0, _size.width);
    auto at = _shelves.erase(first, end);
    // The rest goes in first and the new shelf before it: a run of 100 at top 200, cut for 56,
    // becomes 200-256 and 256-300.
    if (run->height > height) at = _shelves.insert(at, Shelf{top + height, run->height - height});
    _shelves.insert(at, Shelf{top, height});
    return Gap{run->first, 0};
}

}  // namespace engine
