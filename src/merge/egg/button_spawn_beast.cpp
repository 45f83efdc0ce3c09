/*
 * Flies a copy of the button's cat to a board cell, and flashes the price red when buying is off.
 */
#include "merge/egg/button_spawn_beast.h"

#include <algorithm>

#include "engine/figure/figure.h"
#include "engine/render/text.h"

namespace Pawlind {

namespace {

constexpr float kFlightSeconds = 0.3F;
constexpr engine::Color kTooDear{1, 0, 0, 1};

}  // namespace

void ButtonSpawnBeast::MoveBeatToSlot(engine::Vec2 pos) {
    engine::Node& home = _view.mainImage->GetNode().SetActive(false);
    const auto idle =
        std::ranges::find_if(_view.flyingCats, [](const auto& cat) { return !cat->GetNode().IsActive(); });
    // With all copies in the air this cat gets no flight, and the button's own cat stays hidden
    // until one of them lands.
    if (idle == _view.flyingCats.end()) return;

    engine::Node& copy = (*idle)->SetSkin(_view.mainImage->SkinName()).GetNode();
    copy.SetActive(true).SetPosition(home.Position());
    engine::TweenPosition(copy, pos, kFlightSeconds).OnComplete(*this, [&copy, &home] {
        copy.SetActive(false);
        home.SetActive(true);
    });
}

void ButtonSpawnBeast::SetActive(bool active) {
    // A flash still running would go on colouring the text after it is set to white.
    _priceFlash.Kill();
    if (active) {
        _view.priceText->SetColor(theme::kWhite);
    } else {
        _priceFlash = engine::TweenColor(*_view.priceText, kTooDear, 0.2F).SetLoops(3);
    }
}

}  // namespace Pawlind
