/*
 * Shows a jointed figure: the tracks turn animations into channel values, those become one
 * transform per bone, and a visible slot is drawn with the transform of its bone. `_data` and
 * `_skin` point into data that other figures may share, while the tracks, the cached pose and the
 * look belong to this one. A non-null `_skin` implies a non-null `_data`, and the pose needs
 * `_data`. Drawing measures a fitted skin first, since its placement depends on the skin's bounds.
 */
#include "engine/figure/figure.h"

#include "engine/figure/animation_tracks.h"
#include "engine/figure/figure_file.h"
#include "engine/render/asset_problems.h"
#include "engine/render/painter.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

using Channel = FigureData::Channel;

// How far an animation may carry a figure beyond its resting place, as a multiple of its size.
constexpr float kReach = 2;

template <class Item>
std::vector<std::string> NamesOf(const std::vector<Item>& items) {
    std::vector<std::string> names;
    for (const Item& item : items) names.push_back(item.name);
    return names;
}

}  // namespace

// The pose, worked out when it was last drawn or asked for.
struct Figure::Posed {
    // The tracks' version that the two fields below were worked out from.
    unsigned version = 0;
    Channels channels;
    // For each bone, from the rest pose to this one.
    std::vector<Affine> bones;
};

// SetFigure works on the tracks, so it runs in the body, once they exist.
Figure::Figure(std::string_view name, std::string_view skin)
    : _tracks(std::make_unique<AnimationTracks>(*this)), _posed(std::make_unique<Posed>()) {
    SetFigure(name, skin);
}

// Defined here because the unique_ptr members need complete types to delete, and the header only
// declares them.
Figure::~Figure() = default;

Figure& Figure::SetFigure(std::string_view name, std::string_view skin) {
    _name = name;
    _data = _name.empty() ? nullptr : FigureData::Find(_name);
    // SetSkin returns early when a skin is set and the name is the same. Without this reset, a
    // change between two figures that both have a "default" skin would keep the old figure's one.
    _skin = nullptr;
    ClearTracks();
    _tracks->CutFades();
    return SetSkin(skin);
}

Figure& Figure::SetSkin(std::string_view skin) {
    if (_skin != nullptr && skin == _skinName) return *this;
    // An empty name picks the first skin, which exists because ReadFigureFile adds one to a figure
    // without any. With no figure, the name is kept as given.
    _skinName = skin.empty() && _data != nullptr ? _data->skins.front().name : skin;
    if (_data == nullptr) return *this;
    // An unknown name leaves this null, so nothing is drawn and the bounds are empty until another
    // skin is set.
    _skin = FindNamed(_data->skins, _skinName);
    if (_skin == nullptr) ReportAssetProblem(_data->path + ": no skin \"" + _skinName + "\"");
    return *this;
}

std::vector<std::string> Figure::SkinNames() const {
    return _data != nullptr ? NamesOf(_data->skins) : std::vector<std::string>{};
}

bool Figure::HasAnimation(std::string_view name) const {
    // ReadAnimation rejects a duration of zero or less, so zero can only mean that the animation
    // is absent.
    return AnimationDuration(name) > 0;
}

std::vector<std::string> Figure::AnimationNames() const {
    return _data != nullptr ? NamesOf(_data->animations) : std::vector<std::string>{};
}

float Figure::AnimationDuration(std::string_view name) const {
    const Animation* animation = _data != nullptr ? FindNamed(_data->animations, name) : nullptr;
    return animation != nullptr ? animation->duration : 0;
}

// An unknown name still gives an entry, with a null animation. It is reported only if there is a
// figure to blame.
std::shared_ptr<TrackEntry> Figure::MakeEntry(int track, std::string_view name, bool loop) const {
    const Animation* animation = _data != nullptr ? FindNamed(_data->animations, name) : nullptr;
    if (animation == nullptr && _data != nullptr) {
        ReportAssetProblem(_data->path + ": no animation \"" + std::string(name) + "\"");
    }
    return std::make_shared<TrackEntry>(track, std::string(name), animation, loop);
}

Ref<TrackEntry> Figure::SetAnimation(int track, std::string_view name, bool loop) {
    const auto entry = MakeEntry(track, name, loop);
    _tracks->Set(track, entry, kFadeSeconds);
    return *entry;
}

Ref<TrackEntry> Figure::AddAnimation(int track, std::string_view name, bool loop) {
    const auto entry = MakeEntry(track, name, loop);
    _tracks->Add(entry);
    return *entry;
}

void Figure::SetEmptyAnimation(int track, float fadeSeconds) {
    _tracks->Set(track, nullptr, fadeSeconds);
}

void Figure::ClearTracks() {
    for (int track = 0; track < kTrackCount; ++track) ClearTrack(track);
}

Ref<TrackEntry> Figure::Current(int track) const {
    return _tracks->Current(track);
}

void Figure::Advance(float seconds) {
    _tracks->Advance(seconds);
}

void Figure::OnFrame() {
    // The time scale is applied here alone: at 0.5, a step of 0.02 seconds advances by 0.01. A
    // direct call to Advance takes its seconds unscaled.
    Advance(DeltaTime(_timeBase) * _timeScale);
}

void Figure::OnHide() {
    _tracks->CutFades();
}

bool Figure::HasBone(std::string_view name) const {
    return _data != nullptr && FindNamed(_data->bones, name) != nullptr;
}

std::optional<Vec2> Figure::BoneLocalPosition(std::string_view name) const {
    const Bone* bone = _data != nullptr ? FindNamed(_data->bones, name) : nullptr;
    if (bone == nullptr) return std::nullopt;
    // The bone's index is its distance from the start of the vector. Its matrix takes the resting
    // joint to the posed one, and the placement takes that into the node.
    return Placement().Apply(Pose().bones[bone - _data->bones.data()].Apply(bone->at));
}

std::optional<Vec2> Figure::BoneWorldPosition(std::string_view name) const {
    const std::optional<Vec2> local = BoneLocalPosition(name);
    return local ? std::optional(GetNode().LocalToWorld(*local)) : std::nullopt;
}

Figure& Figure::SetMirrored(bool mirrored) {
    _mirrored = mirrored;
    return *this;
}

Figure& Figure::SetSilhouette(bool silhouette) {
    _look = Switched(_look, Look::Silhouette, silhouette);
    return *this;
}

Figure& Figure::FitInto(Vec2 size) {
    // Both sides must be positive; a size of (100, 0) undoes the fitting too.
    _fitSize = size.x > 0 && size.y > 0 ? size : Vec2{};
    return *this;
}

Rect Figure::Bounds() const {
    return _skin != nullptr ? _data->BoundsOf(*_skin) : Rect{};
}

Vec2 Figure::PreferredSize() const {
    // Unfitted, this may rasterise the skin within the call if its bounds are not known yet.
    return _fitSize != Vec2{} ? _fitSize : Bounds().Size();
}

// Needs a figure. The tracks' version is the only key of this cache, so a change that does not
// alter it goes unnoticed here.
const Figure::Posed& Figure::Pose() const {
    Posed& posed = *_posed;
    if (posed.version == _tracks->Version()) return posed;
    posed.version = _tracks->Version();
    // Start again from rest, so that channels no animation keys fall back to their resting values.
    posed.channels = _data->rest;
    _tracks->Apply(posed.channels, _data->bones.size());

    posed.bones.resize(_data->bones.size());
    // Parents come before their children, as IndexOf ensures on reading, so a parent's matrix is
    // finished when a child multiplies by it.
    for (size_t i = 0; i < posed.bones.size(); ++i) {
        const Bone& bone = _data->bones[i];
        const float turn = posed.channels[_data->ChannelOf(Channel::Turn, i)].x;
        const Curve::Value move = posed.channels[_data->ChannelOf(Channel::Move, i)];
        const Curve::Value scale = posed.channels[_data->ChannelOf(Channel::Scale, i)];
        // Channels have y down and turn clockwise, the bones have y up; hence the two minus signs.
        Affine own = Affine::From(bone.at + Vec2{move.x, -move.y}, -turn, {scale.x, scale.y});
        // Makes the bone turn and scale about its joint. With the joint at (0, 10), a scale of 2
        // and no move, the origin becomes (0, 10) + 2 * (0, -10) = (0, -10), and the joint still
        // lands on (0, 10).
        own.origin = own.Apply(-bone.at);
        posed.bones[i] = bone.parent >= 0 ? posed.bones[bone.parent] * own : own;
    }
    return posed;
}

Affine Figure::Placement() const {
    const Vec2 flip{_mirrored ? -1.0f : 1.0f, 1};
    if (_fitSize == Vec2{} || _skin == nullptr) return Affine::From({}, 0, flip);
    const Rect bounds = Bounds();
    // The smaller ratio keeps the proportions and stays inside the box: bounds of 50 by 100 in a
    // box of 100 by 100 give min(2, 1) = 1.
    const Vec2 scale = flip * std::min(_fitSize.x / bounds.Size().x, _fitSize.y / bounds.Size().y);
    // Puts the middle of the bounds on the middle of the node. The centre is multiplied by the
    // signed scale, so this holds when mirrored as well.
    return Affine::From(GetNode().LocalRect().Centre() - bounds.Centre() * scale, 0, scale);
}

// Uses the fitted box or the whole page, never the skin's bounds, so a figure out of view does not
// cause its skin to be measured.
bool Figure::MayBeSeen(const Painter& painter) const {
    const Rect resting = _fitSize != Vec2{} ? Rect::Around(GetNode().LocalRect().Centre(), _fitSize)
                                            : Placement().Bounds(_data->PageRect());
    return painter.IsVisible(Rect::Around(resting.Centre(), resting.Size() * kReach));
}

void Figure::Draw(Painter& painter) {
    if (_skin == nullptr || !MayBeSeen(painter)) return;
    // Must come before Placement, which would otherwise rasterise the skin on the spot. A fitted
    // figure stays undrawn until its measurement is ready.
    if (_fitSize != Vec2{} && !_data->Measure(*_skin, painter)) return;

    const std::vector<const Artwork*>& art = _data->ArtOf(*_skin);
    const Posed& posed = Pose();
    const Affine placement = Placement();
    const Color color = GetColor();
    // Slots are drawn in file order, later ones on top.
    for (size_t slot = 0; slot < art.size(); ++slot) {
        const float alpha = posed.channels[_data->ChannelOf(Channel::Alpha, slot)].x;
        // A fully transparent slot does not even look up its sprite. The y scale is passed because
        // mirroring makes only the x scale negative.
        const Sprite* sprite =
            art[slot] != nullptr && alpha > 0 ? painter.Find(*art[slot], placement.yAxis.y, _look) : nullptr;
        if (sprite == nullptr) continue;
        painter.Draw(*sprite, placement * posed.bones[_data->slots[slot].bone],
                     {color.WithAlpha(color.a * alpha)});
    }
}

}  // namespace engine
