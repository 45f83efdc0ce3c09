#pragma once

#include "battle/hud/beast_info_item_view.h"

namespace battle {

class BeastBase;
class Skill03ItemView;
class SpriteDuplicator;

/// The panel under the field: the ultimate buttons, and the own beasts by the damage they have dealt.
class PanelInfo : public engine::Behaviour {
public:
    struct View {
        engine::Ref<BeastScrollView> beastScrollView;
        engine::Ref<engine::Node> skill03Parent;
        engine::Ref<engine::Node> hint;      // Stands where there are no buttons.
        engine::Ref<SpriteDuplicator> mark;  // The panel hangs from this layer's lower edge.
    };

    explicit PanelInfo(View view) : _view(std::move(view)) {}

    void RestartGame() const;
    void UpdateBeastInfoItems(const Tally& tally) const { _view.beastScrollView->Sort(tally); }
    /// Gives the beast a button, if it has the stars for its ultimate.
    void InitSkill3(BeastBase& beast) const;
    void OnBeastDie(const BeastBase& beast) const;
    std::vector<Skill03ItemView*> UltimateButtons() const;

private:
    void FitButtons() const;

    View _view;
};

PanelInfo& BuildPanelInfo(engine::Node& parent, SpriteDuplicator& mark);

}  // namespace battle
