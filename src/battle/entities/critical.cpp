#include "battle/entities/critical.h"

#include <algorithm>

#include "battle/common/object_pool.h"
#include "battle/scene/field_view.h"
#include "battle/scene/sorting_orders.h"
#include "core/theme/theme.h"

namespace battle {
namespace {

// It rises one world unit in all.
constexpr int kRiseSteps = 10;
constexpr float kRisePerStep = 0.1f;
constexpr float kStepSeconds = 0.05f;
constexpr float kOutlineWidth = 4;
constexpr engine::Vec2 kTextAt{0, 36};
constexpr engine::Vec2 kImageAt{0, 50};
constexpr float kImageSize = 116;
// How far a text laid out to one side still reaches over its bar's middle, so that it reads as that bar's.
constexpr float kOverMiddle = 16;

void BuildCritical(engine::Node& root) {
    using namespace Pawlind::theme;
    root.SetSortingOrder(kHitTextOrder).SetScale(kUnzoomed);
    root.Add<Critical>(AddLabel(root, "text", kTextAt, "", {.style = Tag, .fontSize = 36}),
                       AddIcon(root, "image", kImageAt, "", kImageSize));
}

}  // namespace

Critical::Critical(engine::Text& text, engine::Image& image) : _text(text), _image(image) {}

void Critical::Pop(engine::Vec2 position, const Look& look) {
    auto& critical = *ObjectPool::GetPooledObject({"hit_text", BuildCritical}, position).Get<Critical>();
    critical.SetUp(look);
    critical.StartRoutine(critical.MoveIE(look.delay));
}

void Critical::SetUp(const Look& look) const {
    _text->GetNode().SetActive(look.sprite.empty());
    _image->GetNode().SetActive(!look.sprite.empty());
    _text->SetText(look.txt);
    _text->SetColor(look.color);
    // Red drowns in the dark outline that the brighter colours need.
    _text->SetOutline(look.color.g > 0.5f ? Pawlind::theme::kInk : Pawlind::theme::kCream, kOutlineWidth);
    _image->SetPicture(look.sprite);
    // The node is pooled, so each pop sets both places afresh.
    const auto beside = [&look](float width) { return look.side * std::max(0.0f, width / 2 - kOverMiddle); };
    _text->GetNode().SetAnchoredPosition(kTextAt + engine::Vec2{beside(_text->PreferredWidth()), 0});
    _image->GetNode().SetAnchoredPosition(kImageAt + engine::Vec2{beside(kImageSize), 0});
}

engine::Routine Critical::MoveIE(float delay) {
    co_await engine::Seconds(delay);
    for (int step = 0; step < kRiseSteps; ++step) {
        GetNode().SetPosition(GetNode().Position() + engine::Vec2{0, kRisePerStep});
        co_await engine::Seconds(kStepSeconds);
    }
    ObjectPool::ReleaseObject(GetNode());
}

}  // namespace battle
