/*
 * Builds the node trees and animation clips of the merge and gift effects, and wraps each builder
 * in a template. A builder makes its pictures, adds their keys to one Clip, and registers that
 * clip with an Animator under the state name that the effect's behaviour plays. The clip lengths
 * come from the same constants that the behaviours wait on, so picture and game event stay in
 * step.
 */
#include "core/theme/theme.h"
#include "merge/board/cat_figure.h"
#include "merge/effects/gift_beast_fx.h"
#include "merge/effects/merge_effect.h"

namespace Pawlind {

using namespace theme;
using engine::Clip;
using engine::Ease;

namespace {

// A flash and a ring that spread from `at` at the moment `start`.
void AddBurst(Node& root, Clip& clip, Vec2 at, float start, float end) {
    // The flash starts growing 0.1 seconds early, so `start` must be at least 0.1.
    Node& flash = AddGlow(root, "flash", at, 300, kWhite);
    engine::Image& ring = AddPicture(root, "ring", at, "ui/ring", {170, 170});
    ring.SetColor(kHoney);
    clip.Scale(flash, {{start - 0.1F, 0.4F}, {start, 1.5F}, {end, 1}})
        .Alpha(flash, {{start - 0.1F, 0}, {start, 1}, {end, 0, Ease::OutCubic}})
        .Scale(ring.GetNode(), {{start, 0.5F}, {end, 1.8F, Ease::OutCubic}})
        .Alpha(ring.GetNode(), {{0, 0}, {start, 1, Ease::Step}, {end, 0, Ease::OutQuad}});
}

// `side` is -1 for the left cat and 1 for the right.
engine::Figure& AddMergingCat(Node& root, Clip& clip, std::string name, float side) {
    constexpr float kApart = 0.16F;
    constexpr float kBurst = MergeEffect::kBurstSeconds;
    constexpr Vec2 kFeet{0, -58};
    engine::Figure& cat = AddCatFigure(root, std::move(name), kFeet);
    // The cats spring out to {-78, -32} and {78, -32}, then meet again at their common starting
    // point.
    const Vec2 apart = kFeet + Vec2{side * 78, 26};
    clip.Move(cat.GetNode(), {{0, kFeet}, {kApart, apart, Ease::OutCubic}, {kBurst, kFeet, Ease::InQuad}})
        .Rotate(cat.GetNode(), {{0, 0}, {kApart, side * -14}, {kBurst, side * 8}})
        .Alpha(cat.GetNode(), {{0, 1}, {kBurst, 0, Ease::Step}});
    return cat;
}

void BuildMergeEffect(Node& root) {
    constexpr float kEnd = MergeEffect::kBurstSeconds + MergeEffect::kFadeSeconds;
    Clip clip(kEnd);
    engine::Figure& left = AddMergingCat(root, clip, "left", -1);
    engine::Figure& right = AddMergingCat(root, clip, "right", 1);
    AddBurst(root, clip, {0, 10}, MergeEffect::kBurstSeconds, kEnd);
    auto& animator = root.Add<engine::Animator>().AddState(MergeEffect::kState, clip);
    root.Add<MergeEffect>(MergeEffect::View{animator, left, right});
}

void BuildGiftEffect(Node& root) {
    // The box stays shut until its cell shows the cat.
    constexpr float kOpen = GiftBeastFX::kLandSeconds + 0.3F;
    constexpr float kEnd = GiftBeastFX::kLandSeconds + GiftBeastFX::kFadeSeconds;
    constexpr Vec2 kRest{0, -112};
    // The pivot is on the bottom edge, so the box rocks and squashes against the ground and not
    // about its middle.
    Node& box = AddPicture(root, "box", kRest, "board/gift_box", {140, 140}).GetNode().SetPivot({0.5F, 0});
    Clip clip(kEnd);
    clip.Move(box, {{0, kRest + Vec2{0, 420}}, {0.7F, kRest, Ease::OutBounce}})
        .Rotate(box, {{0.75F, 0}, {0.87F, 10}, {1, -10}, {1.12F, 8}, {1.24F, 0}})
        .Squash(box, {{1.2F, {1, 1}}, {1.38F, {1.2F, 0.75F}}, {kOpen, {0.95F, 1.3F}}})
        .Alpha(box, {{0, 0}, {0.12F, 1}, {kOpen, 0, Ease::Step}});
    AddBurst(root, clip, {0, -40}, kOpen, kEnd);
    root.Add<GiftBeastFX>(root.Add<engine::Animator>().AddState(GiftBeastFX::kState, clip));
}

}  // namespace

engine::Template MergeEffectTemplate() {
    return {"merge_effect", BuildMergeEffect};
}

engine::Template GiftBeastTemplate() {
    return {"gift_effect", BuildGiftEffect};
}

}  // namespace Pawlind
