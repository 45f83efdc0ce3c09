#pragma once

#include <string>

#include "battle_menus/cards/beast_card.h"
#include "engine/scene/template.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Pawlind::theme {
class ProgressBar;
}

namespace battle {

/// What both kinds of card show of a beast.
struct BeastFace {
    /// In the colour of its element.
    engine::Ref<engine::Image> plate;
    engine::Ref<engine::Image> beastIcon;
    engine::Ref<engine::Node> starGo;
    engine::Ref<engine::Text> starAmountTxt;

    void Show(const BeastTeamInfo& record) const;
};

/// The card of an owned beast in a list: its stars, or its medals on the way to the first.
class BeastTeamItemView : public BeastCard {
public:
    struct View {
        BeastFace face;
        engine::Ref<Pawlind::theme::ProgressBar> slider;
        engine::Ref<engine::Node> upgradeImg;
        /// Only the large card has one.
        engine::Ref<engine::Text> nameTxt;
    };

    explicit BeastTeamItemView(View view) : _view(std::move(view)) {}

    /// Five of these fit across the screen, and three of the large ones.
    static engine::Template Pref();
    static engine::Template LargePref();

    const View& Widgets() const { return _view; }
    /// Names the card after the beast.
    void SetUp(const BeastRecord& record, Action shortTouchAction, Action longTouchAction);
    void UpdateData(const BeastTeamInfo& record) const override;

private:
    View _view;
};

/// The card of a team slot: a member, an empty slot or the locked next one.
class BeastInTeamItemView : public BeastCard {
public:
    struct View {
        engine::Ref<engine::Node> goBeastlot;
        engine::Ref<engine::Node> goEmptySlot;
        engine::Ref<engine::Node> goLockSlot;
        BeastFace face;
        engine::Ref<engine::Text> gemValueTxt;
    };

    explicit BeastInTeamItemView(View view) : _view(std::move(view)) {}

    static engine::Template Pref();

    /// Only a member has a record, and only the locked slot a price.
    void SetUp(BeastInTeamSlotType type, const BeastRecord& record, const std::string& price,
               Action shortTouchAction, Action longTouchAction);
    void UpdateData(const BeastTeamInfo& record) const override { _view.face.Show(record); }

private:
    View _view;
};

}  // namespace battle
