#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/figure/track_entry.h"
#include "engine/render/look.h"
#include "engine/scene/game_time.h"
#include "engine/scene/graphic.h"

namespace engine {

class AnimationTracks;
class FigureData;
struct Skin;

// A bone figure from assets/figures/<name>, standing on its node's pivot and tinted by its colour.
// Animations play on four tracks; a higher one overrides what it keys.
class Figure : public Graphic {
public:
    static constexpr int kTrackCount = 4;
    static constexpr float kFadeSeconds = 0.12f;

    // No skin means the figure's first; no name means nothing is drawn yet.
    explicit Figure(std::string_view name = {}, std::string_view skin = {});
    ~Figure() override;

    const std::string& FigureName() const { return _name; }
    // Clears the tracks too.
    Figure& SetFigure(std::string_view name, std::string_view skin = {});
    const std::string& SkinName() const { return _skinName; }
    Figure& SetSkin(std::string_view skin);
    std::vector<std::string> SkinNames() const;

    // --- Animation

    bool HasAnimation(std::string_view name) const;
    std::vector<std::string> AnimationNames() const;
    // Zero when there is no such animation.
    float AnimationDuration(std::string_view name) const;
    // Replaces what is playing and queued on the track. One that does not loop holds its last pose.
    // An unknown name is an asset problem; it moves nothing but still completes.
    Ref<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    // Plays when the last one on the track next reaches its end; at once if it has, or there is none.
    Ref<TrackEntry> AddAnimation(int track, std::string_view name, bool loop);
    // Empties the track, fading back to the pose below it. Nothing completes.
    void SetEmptyAnimation(int track, float fadeSeconds = kFadeSeconds);
    void ClearTrack(int track) { SetEmptyAnimation(track, 0); }
    void ClearTracks();
    // Empty when nothing is on the track.
    Ref<TrackEntry> Current(int track) const;
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale; }
    void SetTimeBase(TimeBase base) { _timeBase = base; }
    // Moves the animations on, as each step does.
    void Advance(float seconds);

    // Listeners may change the animations or the figure, and hide or destroy the node.
    Signal<TrackEntry&> completed;
    Signal<TrackEntry&, const std::string&> event;

    // --- Bones

    bool HasBone(std::string_view name) const;
    // In the node's coordinates, as posed now.
    std::optional<Vec2> BoneLocalPosition(std::string_view name) const;
    // In world units.
    std::optional<Vec2> BoneWorldPosition(std::string_view name) const;

    // --- Looks

    Figure& SetMirrored(bool mirrored);
    // Draws only its shape, in its colour.
    Figure& SetSilhouette(bool silhouette);
    // Scales whichever skin it wears to fill a box of this size in the middle of the node. Zero undoes it.
    Figure& FitInto(Vec2 size);
    // What the skin covers at rest, from the figure's origin, before fitting and mirroring.
    Rect Bounds() const;

    void OnFrame() override;
    void OnHide() override;
    void Draw(Painter& painter) override;
    Vec2 PreferredSize() const override;

private:
    struct Posed;

    const Posed& Pose() const;
    Affine Placement() const;
    bool MayBeSeen(const Painter& painter) const;
    std::shared_ptr<TrackEntry> MakeEntry(int track, std::string_view name, bool loop) const;

    std::string _name;
    std::string _skinName;
    FigureData* _data = nullptr;
    Skin* _skin = nullptr;
    std::unique_ptr<AnimationTracks> _tracks;
    std::unique_ptr<Posed> _posed;
    float _timeScale = 1;
    TimeBase _timeBase = TimeBase::Game;
    Vec2 _fitSize;
    Look _look = Look::Normal;
    bool _mirrored = false;
};

}  // namespace engine
