#pragma once

#include <string>

#include "engine/render/image.h"
#include "engine/render/text.h"

namespace Pawlind {

/// The icon of a running boost, with its countdown and the description that shows while it is held.
class BoostNotify : public engine::Behaviour {
public:
    struct View {
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Text> tooltip;
        engine::Ref<engine::Text> time;
    };

    explicit BoostNotify(View view) : _view(std::move(view)) {}

    void SetBoost(const std::string& icon, const std::string& des) const;
    void UpdateTime(double seconds);
    void DestroyMe() const;

private:
    View _view;
    int _shownSeconds = -1;
};

}  // namespace Pawlind
