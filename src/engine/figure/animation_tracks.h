#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/figure/figure.h"
#include "engine/figure/figure_data.h"

namespace engine {

// What is playing, queued and fading out on each track of a figure.
class AnimationTracks {
public:
    using Entry = std::shared_ptr<TrackEntry>;

    explicit AnimationTracks(Figure& figure) : _figure(figure) {}

    // A null entry empties the track.
    void Set(int track, Entry entry, float fadeSeconds);
    void Add(Entry entry);
    TrackEntry* Current(int track) const { return _tracks.at(track).current.get(); }
    // Until the next `Advance` nothing fades: the player has not seen the pose that it would fade from.
    void CutFades();

    // Moves time on and raises the figure's signals.
    void Advance(float seconds);
    // Lays the tracks over `channels`, of which the first `turns` are angles.
    void Apply(Channels& channels, size_t turns) const;
    // Changes whenever the pose may have.
    unsigned Version() const { return _version; }

private:
    // The frozen pose that a track is leaving.
    struct Fade {
        const Animation* animation = nullptr;
        float time = 0;
        float duration = 0;
        float left = 0;
    };
    struct Track {
        Entry current;
        std::vector<Entry> queue;
        Fade fade;
    };

    void Begin(Track& track, Entry entry, float fadeSeconds);
    void AdvanceTrack(Track& track, float seconds);
    bool RaiseEvents(const Track& track, TrackEntry& entry);
    bool Complete(Track& track, TrackEntry& entry);
    bool IsInterrupted(const Track& track, const TrackEntry& entry) const;

    Figure& _figure;
    std::array<Track, Figure::kTrackCount> _tracks;
    mutable Channels _fading;
    unsigned _version = 1;
    bool _fades = false;
};

}  // namespace engine
