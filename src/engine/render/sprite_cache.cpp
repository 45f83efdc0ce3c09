#include "engine/render/sprite_cache.h"

#include <future>

#include "platform/stopwatch.h"

namespace engine {
namespace {

constexpr double kSecondsPerFrame = 0.010;
// The pixels along the longer side of a stand-in.
constexpr float kStandInPixels = 240;
constexpr float kPixelsThatShowInk = 8;
constexpr int64_t kSettlingFrames = 10;
// A sprite's size over the size it is drawn at: between the first two it suits, below the last it blurs.
constexpr float kSmallestSuitable = 0.85f;
constexpr float kLargestSuitable = 1.2f;
constexpr float kBlurred = 0.6f;
// What is first seen smaller than this share of its size is taken to be on its way up.
constexpr float kPoppingIn = 0.5f;
// Nothing is rasterised longer than this, in canvas units and in pixels; it is stretched instead.
constexpr float kLongestSide = 2400;
constexpr float kLongestSideInPixels = 4090;

// Small things get extra pixels, which keeps them crisp wherever they fall between the screen's.
float Oversampling(float pixels) {
    return pixels <= 32 ? 1.9f : pixels <= 160 ? 1.6f : pixels <= 320 ? 1.3f : 1;
}

bool Suits(const Sprite& sprite, float scale) {
    return sprite.scale >= scale * kSmallestSuitable && sprite.scale <= scale * kLargestSuitable;
}

}  // namespace

// A sprite that another thread is rasterising.
struct Artwork::Pending {
    std::future<Raster> raster;
    float scale;
    Look look;
};

void SpriteCache::BeginFrame(float density, Rasterising rasterising) {
    _atlas.BeginFrame(density);
    _density = density;
    _rasterising = rasterising;
    _secondsSpent = 0;
    _rasterised = 0;
}

const Sprite* SpriteCache::Find(const Artwork& artwork, float scale, float restScale, Look look) {
    if (artwork._blank || !(scale > 0)) return nullptr;
    const float longest = std::min(std::max(kLongestSide, artwork._extent) * _density, kLongestSideInPixels);
    const auto limit = [&](float wanted) {
        return std::min(std::max(wanted * artwork._extent, 2.0f), longest) / artwork._extent;
    };
    scale = limit(scale);

    if (artwork._pending) CollectPending(artwork);
    Sprite* sprite = Nearest(artwork, scale, look);
    if (sprite == nullptr || !Suits(*sprite, scale)) {
        if (_rasterising == Rasterising::Everything) {
            sprite = Rasterise(artwork, scale, look);
        } else if (sprite == nullptr || (sprite->scale < scale * kBlurred && HasTime())) {
            const bool growing = sprite != nullptr || scale < restScale * kPoppingIn;
            sprite = Improve(artwork, growing ? std::max(scale, limit(restScale)) : scale, look, sprite);
        } else if (HasSettled(artwork, scale) && HasTime()) {
            sprite = Improve(artwork, scale, look, sprite);
        }
    } else if (_atlas.ShouldMove(*sprite) && HasTime()) {
        sprite->atlas = nullptr;
        sprite = Rasterise(artwork, scale, look);
    }
    if (sprite != nullptr) sprite->lastUsed = _atlas.Frame();
    return sprite;
}

bool SpriteCache::Has(const Artwork& artwork, Look look) const {
    return artwork._blank || Nearest(artwork, 1, look) != nullptr;
}

bool SpriteCache::HasTime() const {
    return _rasterising == Rasterising::Everything || _secondsSpent < kSecondsPerFrame;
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

Sprite* SpriteCache::Improve(const Artwork& artwork, float scale, Look look, Sprite* current) {
    std::function<Raster()> work = artwork.SlowWork(scale * Oversampling(scale * artwork._extent));
    if (!work) return Rasterise(artwork, scale, look);
    if (!artwork._pending) {
        artwork._pending = std::make_shared<Artwork::Pending>(
            Artwork::Pending{std::async(std::launch::async, std::move(work)), scale, look});
    }
    return current != nullptr ? current : Rasterise(artwork, kStandInPixels / artwork._extent, look);
}

void SpriteCache::CollectPending(const Artwork& artwork) {
    if (!HasTime() || artwork._pending->raster.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    const platform::Stopwatch stopwatch;
    const auto pending = std::move(artwork._pending);
    try {
        Keep(artwork, pending->raster.get(), pending->scale, pending->look);
    } catch (const std::runtime_error&) {
        // Failing again on this thread reports it.
        Rasterise(artwork, pending->scale, pending->look);
    }
    Spend(stopwatch.Seconds());
}

Sprite* SpriteCache::Rasterise(const Artwork& artwork, float scale, Look look) {
    const platform::Stopwatch stopwatch;
    Sprite* sprite =
        Keep(artwork, artwork.Rasterise(scale * Oversampling(scale * artwork._extent)), scale, look);
    Spend(stopwatch.Seconds());
    return sprite;
}

Sprite* SpriteCache::Keep(const Artwork& artwork, Raster raster, float scale, Look look) {
    ++_rasterised;
    if (raster.bitmap.Empty()) {
        // At a tiny size a thin line may leave no ink, though it will at a larger one.
        artwork._blank = scale * artwork._extent >= kPixelsThatShowInk;
        return nullptr;
    }
    if (look == Look::Grey) platform::Desaturate(raster.bitmap);
    if (look == Look::Silhouette) platform::Whiten(raster.bitmap);
    const auto sprite =
        std::make_shared<Sprite>(Sprite{.bounds = raster.bounds, .scale = scale, .look = look});
    _atlas.Add(sprite, raster.bitmap);
    std::erase_if(artwork._sprites, [](const auto& old) { return old->atlas == nullptr; });
    return artwork._sprites.emplace_back(sprite).get();
}

}  // namespace engine
