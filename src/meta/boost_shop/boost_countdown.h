#pragma once

#include <string>

#include "core/defs/enum_define.h"
#include "engine/render/text.h"
#include "engine/scene/node.h"

namespace Pawlind {

/// Shows the time that a boost has left. It keeps no count of its own, so it cannot run ahead or behind.
class BoostCountdown : public engine::Behaviour {
public:
    /// "62:05"; "01:02:05" up to "01 days"; the same up to "01d".
    enum class Style { Minutes, Days, ShortDays };

    struct View {
        engine::Ref<engine::Text> label;
        /// Optional; shown only while there is time left.
        engine::Ref<engine::Node> activeObj;
    };

    BoostCountdown(View view, BOOST boost, Style style)
        : _view(std::move(view)), _boost(boost), _style(style) {}

    /// Empty once the time is up.
    static std::string Text(double seconds, Style style);

    void OnShow() override { StartRoutine(IECountTimeBoost()); }

private:
    engine::Routine IECountTimeBoost();

    View _view;
    BOOST _boost;
    Style _style;
};

}  // namespace Pawlind
