/*
 * Keeps time for the animations on a figure's tracks and blends them into channel values. `Set`
 * and `Add` put entries on a track, `Advance` moves them on and emits events and completions, and
 * `Apply` then lays the tracks over one another in order, later ones overwriting the channels they
 * have curves for. Listeners run in the middle of `Advance` and may change the tracks, so the code
 * checks after emitting whether the entry is still current.
 */
#include "engine/figure/animation_tracks.h"

namespace engine {
namespace {

// An animation that the figure lacks still ends, so that whatever waits for it goes on.
constexpr float kMissingAnimationSeconds = 0.25f;
// A fade never swallows more of a short animation than this.
constexpr float kLongestFadeShare = 0.3f;
// A looping animation of one second that is given a step of 40 seconds is cut to 16, and so
// completes at most 16 times.
constexpr int kMostLoopsInAStep = 16;

void Lay(const Animation* animation, float time, Channels& channels) {
    if (animation == nullptr) return;
    for (const Animation::Keyed& keyed : animation->curves) channels[keyed.channel] = keyed.curve.At(time);
}

}  // namespace

float TrackEntry::Duration() const {
    return _animation != nullptr ? _animation->duration : kMissingAnimationSeconds;
}

void AnimationTracks::Set(int track, Entry entry, float fadeSeconds) {
    _tracks.at(track).queue.clear();
    Begin(_tracks.at(track), std::move(entry), fadeSeconds);
}

void AnimationTracks::Add(Entry entry) {
    Track& track = _tracks.at(entry->Track());
    // A looping entry counts as busy even after it has completed a pass; the queued one then waits
    // for the end of the current pass.
    const bool busy = track.current && (track.current->_loop || !track.current->_complete);
    if (busy || !track.queue.empty()) {
        track.queue.push_back(std::move(entry));
    } else {
        Begin(track, std::move(entry), Figure::kFadeSeconds);
    }
}

void AnimationTracks::CutFades() {
    for (Track& track : _tracks) track.fade = {};
    _fades = false;
    ++_version;
}

// Freezes what the track shows now as the pose to fade from, then installs the entry. The fade is
// capped by the new animation's length: one of 0.5 seconds allows 0.15 at most. An entry still at
// time 0 during a fade has not been seen, so the older fade is kept instead of fading from it.
void AnimationTracks::Begin(Track& track, Entry entry, float fadeSeconds) {
    if (entry) fadeSeconds = std::min(fadeSeconds, entry->Duration() * kLongestFadeShare);
    if (!_fades || fadeSeconds <= 0) {
        track.fade = {};
    } else if (track.current && (track.current->_time > 0 || track.fade.left <= 0)) {
        track.fade = {track.current->_animation, track.current->_time, fadeSeconds, fadeSeconds};
    } else if (entry && track.fade.left <= 0) {
        // With no animation to leave, the fade starts from whatever the lower tracks give.
        track.fade = {nullptr, 0, fadeSeconds, fadeSeconds};
    }
    track.current = std::move(entry);
    ++_version;
}

void AnimationTracks::Advance(float seconds) {
    _fades = true;
    for (Track& track : _tracks) {
        if (track.fade.left > 0) {
            // A sped-up entry shortens its fade as well, but a slowed one does not lengthen it: at
            // a time scale of 2, a step of 0.1 takes off 0.2, and at 0.5 still 0.1.
            track.fade.left -= seconds * std::max(track.current ? track.current->_timeScale : 1, 1.0f);
            ++_version;
        }
        if (track.current) AdvanceTrack(track, seconds);
    }
}

void AnimationTracks::AdvanceTrack(Track& track, float seconds) {
    // Held here, because a listener may take it off its track.
    const Entry entry = track.current;
    const float step = seconds * entry->_timeScale;
    if (!(step > 0) || (entry->_complete && !entry->_loop)) return;
    entry->_time = std::min(entry->_time + step, entry->Duration() * (entry->_loop ? kMostLoopsInAStep : 1));
    ++_version;
    // Each turn handles one pass. A one-second loop at 0.9 that moves by 0.25 reaches 1.15, raises
    // the remaining events, completes, and goes round again at 0.15 for the events at the start.
    while (RaiseEvents(track, *entry) && entry->_time >= entry->Duration() && Complete(track, *entry)) {
    }
}

// These two return whether the entry goes on playing.
bool AnimationTracks::RaiseEvents(const Track& track, TrackEntry& entry) {
    if (entry._animation == nullptr) return true;
    const std::vector<Animation::Event>& events = entry._animation->events;
    while (entry._nextEvent < events.size() && events[entry._nextEvent].time <= entry._time) {
        // The index moves on before the listeners run, so an event is not raised twice if one of
        // them advances the entry again. Events must be sorted by time, as the loop stops at the
        // first later one.
        _figure.event.Emit(entry, events[entry._nextEvent++].name);
        if (IsInterrupted(track, entry)) return false;
    }
    return true;
}

bool AnimationTracks::Complete(Track& track, TrackEntry& entry) {
    entry._complete = true;
    if (entry._loop) {
        // Time and events are rewound before the signals, so listeners see the entry already in
        // its next pass.
        entry._time -= entry.Duration();
        entry._nextEvent = 0;
        ++_version;
    }
    entry.completed.Emit();
    _figure.completed.Emit(entry);
    // The queue moves on only if the listeners left this entry in place; otherwise it would
    // replace what they have just set.
    if (track.current.get() == &entry && !track.queue.empty()) {
        Entry next = std::move(track.queue.front());
        track.queue.erase(track.queue.begin());
        Begin(track, std::move(next), Figure::kFadeSeconds);
    }
    return entry._loop && !IsInterrupted(track, entry);
}

bool AnimationTracks::IsInterrupted(const Track& track, const TrackEntry& entry) const {
    return track.current.get() != &entry || !_figure.IsLive();
}

void AnimationTracks::Apply(Channels& channels, size_t turns) const {
    for (const Track& track : _tracks) {
        const bool fading = track.fade.left > 0;
        if (fading) {
            // Copied before the current entry is laid, so that both poses rest on the same lower
            // tracks.
            _fading = channels;
            Lay(track.fade.animation, track.fade.time, _fading);
        }
        if (track.current) Lay(track.current->_animation, track.current->_time, channels);
        if (!fading) continue;

        const float old = track.fade.left / track.fade.duration;
        for (size_t i = 0; i < channels.size(); ++i) {
            // From 350 to 10 degrees the gap is 340, which becomes -20: the angle starts at -10
            // and turns 20 degrees forward, not 340 back.
            const float gap = _fading[i].x - channels[i].x;
            // Angles take the short way round, so that a finished spin does not unwind.
            channels[i].x += (i < turns ? std::remainder(gap, 360.0f) : gap) * old;
            channels[i].y += (_fading[i].y - channels[i].y) * old;
        }
    }
}

}  // namespace engine
