/*
 * Reads a figure's JSON in two stages. Merge walks the file and its includes depth first and
 * gathers the layers that each name has, loading art and colours on the way. ReadFigureFile then
 * turns the layers into bones, slots, skins, animations and the rest pose. That order matters,
 * because names are resolved to indices among the items already read and channel numbers depend on
 * the count of bones.
 */
#include "engine/figure/figure_file.h"

#include "engine/figure/figure_data.h"
#include "engine/scene/read_point.h"
#include "platform/json.h"

namespace engine {
namespace {

using platform::JsonView;
using Channel = FigureData::Channel;

// The figure's own file has depth 0, so eight nested includes pass and a ninth fails. This is what
// ends a circle of includes.
constexpr int kDeepestInclude = 8;

// All that the files say under one name, the latest last.
struct Layered {
    // Left empty for the top level, which is not looked up by name.
    std::string name;
    std::vector<JsonView> layers;

    std::optional<JsonView> Find(std::string_view key) const {
        // Goes from the newest layer to the oldest. The test comes before the decrement takes
        // effect, so the unsigned index stops at 0.
        for (size_t i = layers.size(); i-- > 0;) {
            if (auto found = layers[i].Find(key)) return found;
        }
        return std::nullopt;
    }
    JsonView operator[](std::string_view key) const {
        const auto found = Find(key);
        // A key that no layer has is left to the newest layer's own lookup. There must be at least
        // one layer, which AddLayer and Merge see to.
        return found ? *found : layers.back()[key];
    }
};

// A figure's files, merged but not yet checked.
struct Merged {
    Layered top;
    std::vector<Layered> bones;
    std::vector<Layered> slots;
    std::vector<Layered> skins;
    std::vector<Layered> animations;
};

// A missing section counts as an empty one, so files need to state only what they add.
std::vector<JsonView> ItemsOf(const JsonView& json, std::string_view key) {
    return json.Has(key) ? json[key].Items() : std::vector<JsonView>{};
}

std::vector<std::pair<std::string, JsonView>> MembersOf(const JsonView& json, std::string_view key) {
    return json.Has(key) ? json[key].Members() : std::vector<std::pair<std::string, JsonView>>{};
}

// A name keeps the place where it first appeared. If an include has "body" and "arm" and a later
// file changes "body", the order remains body, arm; parents and drawing order rest on it.
void AddLayer(std::vector<Layered>& list, const std::string& name, const JsonView& json) {
    Layered* known = FindNamed(list, name);
    (known != nullptr ? *known : list.emplace_back(Layered{name})).layers.push_back(json);
}

void Merge(const std::string& path, int depth, Merged& merged, FigureData& figure) {
    const JsonView json = JsonView::LoadAsset(path);
    if (depth > kDeepestInclude) json.Fail("includes itself");
    // Paths are relative to the file that names them: "figures/cat/figure.json" gives
    // "figures/cat/".
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    // Includes go first, so that the colours, parts and layers of this file come later and
    // override theirs.
    for (const JsonView& file : ItemsOf(json, "include"))
        Merge(folder + file.String(), depth + 1, merged, figure);
    for (const JsonView& file : ItemsOf(json, "art")) figure.library.Load(folder + file.String());
    for (const auto& [name, color] : MembersOf(json, "colors")) figure.colors[name] = color.String();
    for (const JsonView& bone : ItemsOf(json, "bones")) AddLayer(merged.bones, bone["name"].String(), bone);
    for (const JsonView& slot : ItemsOf(json, "slots")) AddLayer(merged.slots, slot["name"].String(), slot);
    for (const auto& [name, skin] : MembersOf(json, "skins")) AddLayer(merged.skins, name, skin);
    for (const auto& [name, animation] : MembersOf(json, "animations"))
        AddLayer(merged.animations, name, animation);
    merged.top.layers.push_back(json);
}

// Searches only what has been read so far. A bone can thus have neither itself nor a later bone as
// its parent, which Figure::Pose relies on.
template <class Item>
size_t IndexOf(const std::vector<Item>& items, const std::string& name, const JsonView& where) {
    const Item* item = FindNamed(items, name);
    if (item == nullptr) where.Fail("\"" + name + "\" is not defined before this");
    return static_cast<size_t>(item - items.data());
}

Bone ReadBone(const Layered& json, const FigureData& figure) {
    // From the page, y down, to the origin, y up: with the origin at (100, 180), a joint at (120,
    // 80) becomes (20, 100).
    Bone bone{.name = json.name, .at = (ReadPoint(json["at"]) - figure.origin) * Vec2{1, -1}};
    if (const auto parent = json.Find("parent")) {
        bone.parent = static_cast<int>(IndexOf(figure.bones, parent->String(), *parent));
    }
    return bone;
}

// Fields are looked up layer by layer, so a later file can change a slot's alpha and keep its
// parts and bone.
Slot ReadSlot(const Layered& json, const FigureData& figure) {
    Slot slot{json.name, IndexOf(figure.bones, json["bone"].String(), json["bone"])};
    if (const auto parts = json.Find("parts")) slot.parts = parts->Strings();
    if (const auto alpha = json.Find("alpha")) slot.alpha = alpha->Float();
    return slot;
}

// Takes a single layer: a skin stated again replaces the earlier one whole, unlike bones and
// slots, which merge by field. The same goes for ReadAnimation.
Skin ReadSkin(const std::string& name, const JsonView& json, const FigureData& figure) {
    Skin skin{name};
    for (const auto& [key, color] : MembersOf(json, "colors")) skin.colors[key] = color.String();
    for (const auto& [slot, parts] : MembersOf(json, "slots")) {
        skin.parts[IndexOf(figure.slots, slot, parts)] = parts.Strings();
    }
    return skin;
}

Channel BoneChannel(const std::string& name, const JsonView& where) {
    if (name == "rotate") return Channel::Turn;
    if (name == "move") return Channel::Move;
    if (name == "scale") return Channel::Scale;
    where.Fail("a bone can only rotate, move and scale");
}

Animation ReadAnimation(const std::string& name, const JsonView& json, const FigureData& figure) {
    Animation animation{name, json["duration"].Float()};
    // Figure::HasAnimation takes a duration of zero to mean that there is no such animation.
    if (animation.duration <= 0) json["duration"].Fail("must be positive");
    for (const auto& [bone, curves] : MembersOf(json, "bones")) {
        for (const auto& [kind, keys] : curves.Members()) {
            const Channel channel = BoneChannel(kind, keys);
            // A turn has one number per key, a move or a scale has two.
            animation.curves.push_back({figure.ChannelOf(channel, IndexOf(figure.bones, bone, curves)),
                                        Curve(keys, channel == Channel::Turn ? 1 : 2)});
        }
    }
    for (const auto& [slot, curves] : MembersOf(json, "slots")) {
        animation.curves.push_back({figure.ChannelOf(Channel::Alpha, IndexOf(figure.slots, slot, curves)),
                                    Curve(curves["alpha"], 1)});
    }
    // Curve::At must not be called on an empty curve, so a channel without keys is dropped and not
    // animated.
    std::erase_if(animation.curves, [](const Animation::Keyed& keyed) { return keyed.curve.Empty(); });
    for (const JsonView& event : ItemsOf(json, "events")) {
        // An event exactly at the end is allowed.
        if (event[0].Float() > animation.duration) event.Fail("comes after the animation's end");
        animation.events.push_back({event[0].Float(), event[1].String()});
    }
    // Stable, so events at the same time keep the order of the file.
    std::ranges::stable_sort(animation.events, {}, &Animation::Event::time);
    return animation;
}

// Must match ChannelOf. With two bones, channels 0 to 3 are turns and moves at zero, 4 and 5 are
// scales at one, and the slots' alphas start at 6.
Channels RestPose(const FigureData& figure) {
    Channels rest(figure.ChannelOf(Channel::Scale, 0));
    rest.resize(figure.ChannelOf(Channel::Alpha, 0), {1, 1});
    for (const Slot& slot : figure.slots) rest.push_back({slot.alpha});
    return rest;
}

std::string FigurePath(std::string_view name) {
    return "figures/" + std::string(name) + "/figure.json";
}

}  // namespace

std::unique_ptr<FigureData> ReadFigureFile(std::string_view name) {
    auto figure = std::make_unique<FigureData>();
    figure->path = FigurePath(name);
    Merged merged;
    Merge(figure->path, 0, merged, *figure);

    figure->page = ReadPoint(merged.top["page"]);
    if (figure->page.x <= 0 || figure->page.y <= 0) merged.top["page"].Fail("must be positive");
    // Must be known before the bones, whose positions are taken from it.
    figure->origin = ReadPoint(merged.top["origin"]);
    // Added one at a time, since ReadBone looks for the parent among those already in the figure.
    for (const Layered& bone : merged.bones) figure->bones.push_back(ReadBone(bone, *figure));
    for (const Layered& slot : merged.slots) figure->slots.push_back(ReadSlot(slot, *figure));
    for (const Layered& skin : merged.skins)
        figure->skins.push_back(ReadSkin(skin.name, skin.layers.back(), *figure));
    // Figure::SetSkin takes the first skin when none is named, so there has to be one.
    if (figure->skins.empty()) figure->skins.push_back({"default"});
    // Comes after all bones and slots, because ChannelOf multiplies by the number of bones.
    for (const Layered& each : merged.animations) {
        figure->animations.push_back(ReadAnimation(each.name, each.layers.back(), *figure));
    }
    figure->rest = RestPose(*figure);
    return figure;
}

}  // namespace engine
