/*
 * Builds clips by chained calls. Each keyed call goes through AddTrack, which wraps node, keys and
 * setter in one function of time; Animator calls these functions with the clip's current time and
 * runs the events itself.
 */
#include "engine/motion/clip.h"

#include "engine/scene/node.h"

namespace engine {

template <class Value, class Apply>
Clip& Clip::AddTrack(Node& node, std::vector<Key<Value>> keys, Apply apply) {
    // Holding a Ref lets the track skip a node that has gone. With linear keys of 0.7 at 0 s and 1
    // at 0.3 s, time 0.15 applies 0.85.
    _tracks.emplace_back([target = Ref<Node>(node), keys = std::move(keys), apply](float time) {
        if (target) apply(*target, Sample(keys, time));
    });
    return *this;
}

Clip& Clip::Scale(Node& node, std::vector<Key<float>> keys) {
    return AddTrack(node, std::move(keys), [](Node& target, float scale) { target.SetScale(scale); });
}

Clip& Clip::Squash(Node& node, std::vector<Key<Vec2>> keys) {
    return AddTrack(node, std::move(keys), [](Node& target, Vec2 scale) { target.SetScale(scale); });
}

Clip& Clip::Move(Node& node, std::vector<Key<Vec2>> keys) {
    return AddTrack(node, std::move(keys), std::mem_fn(&Node::SetAnchoredPosition));
}

Clip& Clip::Rotate(Node& node, std::vector<Key<float>> keys) {
    return AddTrack(node, std::move(keys), std::mem_fn(&Node::SetRotation));
}

Clip& Clip::Alpha(Node& node, std::vector<Key<float>> keys) {
    return AddTrack(node, std::move(keys), std::mem_fn(&Node::SetAlpha));
}

Clip& Clip::Event(float time, std::function<void()> action) {
    // An event later than the clip's duration does not run, because Animator stops the time there.
    _events.push_back({time, std::move(action)});
    return *this;
}

Clip& Clip::Loop() {
    _loops = true;
    return *this;
}

Clip& Clip::Then(std::string state) {
    _next = std::move(state);
    return *this;
}

}  // namespace engine
