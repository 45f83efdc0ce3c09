#include "engine/render/sprite_cache.h"

#include <limits>
#include <tuple>

namespace engine {
namespace {

// How long a frame may take over its draw list, and how much of that is kept for taking in what has arrived.
constexpr double kSecondsPerFrame = 0.012;
constexpr double kSecondsToCollect = 0.003;
// What is larger than this many pixels each way is too slow for the game's own thread.
constexpr float kLongJobPixels = 320;
constexpr float kPixelsThatShowInk = 8;
constexpr int64_t kSettlingFrames = 10;
// A sprite's size over the size it is drawn at: between these it suits.
constexpr float kSmallestSuitable = 0.85f;
constexpr float kLargestSuitable = 1.2f;
// With fewer pixels than this to each of the screen's, it blurs.
constexpr float kBlurred = 0.8f;
// What is first seen smaller than this share of its size is taken to be on its way up.
constexpr float kPoppingIn = 0.5f;
// Nothing is rasterised longer than this, in canvas units and in pixels; it is stretched instead.
constexpr float kLongestSide = 2400;
constexpr float kLongestSideInPixels = 4090;
// An opaque part narrower than this covers too little to be worth finding what is under it.
constexpr int kOpaqueSide = 16;

// Small things get extra pixels, which keeps them crisp wherever they fall between the screen's.
float Oversampling(float pixels) {
    return pixels <= 32 ? 1.9f : pixels <= 160 ? 1.6f : pixels <= 320 ? 1.3f : 1;
}

bool Suits(const Sprite& sprite, float scale) {
    return sprite.scale >= scale * kSmallestSuitable && sprite.scale <= scale * kLargestSuitable;
}

// The rectangle of opaque pixels that runs through the middle row, as tall as it goes. That finds the
// inside of a panel or a card, and all of a backdrop.
Rect OpaquePart(const platform::Bitmap& bitmap) {
    const auto opaque = [&](int x, int y) { return bitmap.At(x, y) >> 24 == 255; };
    const int middle = bitmap.height / 2;
    int left = 0;
    int right = 0;
    for (int x = 0; x < bitmap.width;) {
        if (!opaque(x, middle)) {
            ++x;
            continue;
        }
        int end = x;
        while (end < bitmap.width && opaque(end, middle)) ++end;
        if (end - x > right - left) std::tie(left, right) = std::pair{x, end};
        x = end;
    }
    const auto rowOpaque = [&](int y) {
        for (int x = left; x < right; ++x) {
            if (!opaque(x, y)) return false;
        }
        return true;
    };
    int top = middle;
    int bottom = middle + 1;
    while (top > 0 && rowOpaque(top - 1)) --top;
    while (bottom < bitmap.height && rowOpaque(bottom)) ++bottom;
    if (right - left < kOpaqueSide || bottom - top < kOpaqueSide) return {};
    // Between the middles of the outermost pixels, a sample takes in no pixel outside.
    const auto width = static_cast<float>(bitmap.width);
    const auto height = static_cast<float>(bitmap.height);
    return {{(static_cast<float>(left) + 0.5f) / width, 1 - (static_cast<float>(bottom) - 0.5f) / height},
            {(static_cast<float>(right) - 0.5f) / width, 1 - (static_cast<float>(top) + 0.5f) / height}};
}

// The pixels that are not wholly clear and dark, and half a pixel more all round: a sample taken nearer
// than that to one of them blends it in.
Rect InkPart(const platform::Bitmap& bitmap) {
    const platform::PixelRect ink = platform::InkBounds(bitmap);
    if (ink.width <= 0) return {};
    const auto width = static_cast<float>(bitmap.width);
    const auto height = static_cast<float>(bitmap.height);
    const auto left = static_cast<float>(ink.x);
    const auto top = static_cast<float>(ink.y);
    return {{(left - 0.5f) / width, 1 - (top + static_cast<float>(ink.height) + 0.5f) / height},
            {(left + static_cast<float>(ink.width) + 0.5f) / width, 1 - (top - 0.5f) / height}};
}

}  // namespace

void SpriteCache::SetDensity(float density) {
    _atlas.SetDensity(density);
    _density = density;
}

void SpriteCache::BeginFrame(Rasterising rasterising) {
    _frameTime = {};
    _atlas.BeginFrame();
    _rasterising = rasterising;
    _stats = {};
}

const Sprite* SpriteCache::Find(const Artwork& artwork, float scale, float restScale, Look look) {
    if (!(scale > 0)) return nullptr;
    const float extent = artwork._extent;
    const float longest = std::min(std::max(kLongestSide, extent) * _density, kLongestSideInPixels);
    const auto limit = [&](float wanted) {
        return std::min(std::max(wanted * extent, 2.0f), longest) / extent;
    };
    scale = limit(scale);

    if (!artwork._orders.empty()) Collect(artwork);
    if (scale <= artwork._blankUpTo) return nullptr;
    Sprite* sprite = Nearest(artwork, scale, look);
    if (sprite != nullptr && Suits(*sprite, scale)) {
        if (_atlas.ShouldMove(*sprite)) Order(artwork, sprite->scale, look, false);
    } else if (_rasterising == Rasterising::Everything) {
        sprite = Keep(artwork, artwork.Rasterise(scale * Oversampling(scale * extent)), scale, look);
    } else if (sprite == nullptr || sprite->scale * Oversampling(sprite->scale * extent) < scale * kBlurred) {
        const bool growing = sprite != nullptr || scale < restScale * kPoppingIn;
        Order(artwork, growing ? std::max(scale, limit(restScale)) : scale, look, _needed);
        if (_needed) ++(sprite == nullptr ? _stats.missing : _stats.blurred);
    } else if (HasSettled(artwork, scale)) {
        Order(artwork, scale, look, false);
    }
    if (sprite != nullptr) sprite->lastUsed = _atlas.Frame();
    return sprite;
}

bool SpriteCache::IsReady(const RasterJob& job) {
    if (_rasterising == Rasterising::Everything || !job.IsRunning()) return true;
    if (_needed) ++_stats.missing;
    return false;
}

bool SpriteCache::AwaitOrders() {
    const double left = kSecondsPerFrame - kSecondsToCollect - _frameTime.Seconds();
    if (_stats.missing + _stats.blurred == 0) return false;
    _stats.secondsWaited += _workers.Join(left);
    if (left <= 0) return false;
    _stats.missing = 0;
    _stats.blurred = 0;
    return true;
}

FrameStats SpriteCache::Stats() const {
    return _stats;
}

bool SpriteCache::HasTime() const {
    return _rasterising == Rasterising::Everything || _frameTime.Seconds() < kSecondsPerFrame;
}

Sprite* SpriteCache::Nearest(const Artwork& artwork, float scale, Look look) const {
    Sprite* nearest = nullptr;
    float least = 0;
    for (const auto& sprite : artwork._sprites) {
        if (sprite->atlas != &_atlas || sprite->look != look) continue;
        if (Suits(*sprite, scale)) return sprite.get();
        // Too few pixels look worse than too many.
        const float ratio = sprite->scale / scale;
        const float misfit = ratio >= 1 ? ratio : 1 / (ratio * ratio * ratio);
        if (nearest == nullptr || misfit < least) {
            nearest = sprite.get();
            least = misfit;
        }
    }
    return nearest;
}

bool SpriteCache::HasSettled(const Artwork& artwork, float scale) const {
    const int64_t frame = _atlas.Frame();
    std::erase_if(artwork._wishes,
                  [frame](const auto& wish) { return wish.last != frame && wish.last != frame - 1; });
    for (Artwork::Wish& wish : artwork._wishes) {
        if (std::abs(wish.scale - scale) > scale * 0.02f) continue;
        wish.last = frame;
        return frame - wish.since >= kSettlingFrames;
    }
    artwork._wishes.push_back({scale, frame, frame});
    return false;
}

RasterJob SpriteCache::Start(const Artwork& artwork, float scale, bool needed) {
    using Kind = platform::Workers::Kind;
    RasterJob job(artwork, scale);
    if (_rasterising == Rasterising::Everything) return job;
    if (std::function<void()> work = job.Detach()) {
        const bool slow = scale * artwork._extent > kLongJobPixels;
        _workers.Add(!needed ? Kind::Spare : slow ? Kind::Long : Kind::Short, std::move(work));
    }
    return job;
}

// One order at a time for each look: a size that is still wanted when it arrives is ordered next.
void SpriteCache::Order(const Artwork& artwork, float scale, Look look, bool needed) {
    if (std::ranges::find(artwork._orders, look, &Artwork::Order::look) != artwork._orders.end()) return;
    artwork._orders.push_back(
        {Start(artwork, scale * Oversampling(scale * artwork._extent), needed), scale, look});
}

void SpriteCache::Collect(const Artwork& artwork) {
    for (auto order = artwork._orders.begin(); order != artwork._orders.end();) {
        if (order->job.IsRunning() || !HasTime()) {
            ++order;
            continue;
        }
        Keep(artwork, order->job.Take(), order->scale, order->look);
        order = artwork._orders.erase(order);
    }
}

Sprite* SpriteCache::Keep(const Artwork& artwork, Raster raster, float scale, Look look) {
    ++_stats.rasterised;
    if (raster.bitmap.Empty()) {
        // At a tiny size a thin line may leave no ink, though it will at a larger one.
        const bool tiny = scale * artwork._extent < kPixelsThatShowInk;
        artwork._blankUpTo = tiny ? scale * kLargestSuitable : std::numeric_limits<float>::infinity();
        return nullptr;
    }
    if (look == Look::Grey) platform::Desaturate(raster.bitmap);
    if (look == Look::Silhouette) platform::Whiten(raster.bitmap);
    const auto sprite = std::make_shared<Sprite>(Sprite{.bounds = raster.bounds,
                                                        .opaquePart = OpaquePart(raster.bitmap),
                                                        .inkPart = InkPart(raster.bitmap),
                                                        .scale = scale,
                                                        .look = look});
    _atlas.Add(sprite, raster.bitmap);
    // One of the same size is being moved to another page.
    std::erase_if(artwork._sprites, [&](const auto& old) {
        return old->atlas == nullptr || (old->atlas == &_atlas && old->scale == scale && old->look == look);
    });
    return artwork._sprites.emplace_back(sprite).get();
}

}  // namespace engine
