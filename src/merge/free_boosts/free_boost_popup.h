#pragma once

#include <array>

#include "core/tables/boost_tables.h"
#include "core/theme/ui_button.h"
#include "engine/scene/node.h"
#include "merge/free_boosts/boost_free_data.h"

namespace Pawlind {

/// Shows what a free boost gives. What its buttons do is the FreeBoostCtrl's business.
class FreeBoostPopup : public engine::Behaviour {
public:
    template <class T>
    using Ref = engine::Ref<T>;

    /// An amount on its own.
    struct ValuePanel {
        Ref<engine::Node> root;
        Ref<engine::Text> value;
    };
    /// A cat as it hatches now, and as it will with the boost.
    struct CatPanel {
        Ref<engine::Node> root;
        std::array<Ref<engine::Figure>, 2> cats;
        std::array<Ref<engine::Text>, 2> labels;
    };
    struct Buttons {
        Ref<engine::Node> root;
        Ref<UIButton> ok;
        Ref<UIButton> cancel;
    };

    struct View {
        Ref<engine::Animator> animator;
        Ref<engine::Text> title;
        Ref<engine::Text> description;
        Ref<engine::Image> icon;
        ValuePanel damage;
        ValuePanel soul;
        ValuePanel gems;
        CatPanel spawnLevel;
        CatPanel spawnTime;
        Buttons free;
        Buttons video;
    };

    /// The larger offer, for a video.
    static constexpr int kLargeLevels = 2;
    static constexpr int kLargePercent = 75;
    static constexpr int kLargeSeconds = 60;

    explicit FreeBoostPopup(View view) : _view(std::move(view)) {}

    const Buttons& FreeButtons() const { return _view.free; }
    const Buttons& VideoButtons() const { return _view.video; }

    void ShowOffer(const BoostFree& offer, const BoostFreeData& draw) const;
    /// Turns the offer that is showing into its larger one.
    void ShowLargeOffer(const BoostFree& offer, const BoostFreeData& draw) const;

private:
    void Describe(FREEBOOST kind, const BoostFreeData& draw) const;
    void ActiveBoost(FREEBOOST kind) const;
    void ShowLevels(int levels) const;
    void ShowHatchTimes(int percent) const;
    void Open(const std::string& icon, bool large) const;

    View _view;
};

}  // namespace Pawlind
