#pragma once

#include <memory>
#include <vector>

#include "battle/data/beast_team_info.h"
#include "battle_menus/beasts/beast_traits.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Figure;
class Image;
class Text;
}  // namespace engine

namespace Pawlind {
class UIButton;
namespace theme {
class StarRow;
}
}  // namespace Pawlind

namespace battle {

/// A list of beasts that its owner may go on changing while the detail panel pages through it.
using SharedBeasts = std::shared_ptr<BeastTeam>;

/// One row of the stat sheet.
struct StatInfoItemView {
    engine::Ref<engine::Text> statName;
    engine::Ref<engine::Text> statValue1;
    engine::Ref<engine::Text> statValues2;
    engine::Ref<engine::Text> percentTxt;

    void SetUp(const StatsInfo& line) const;
};

/// The place for a preview of a beast's next star. It draws nothing.
class BeastEvolveView : public engine::Behaviour {
public:
    void SetUp(const BeastTeamInfo&) const {}
};

/// Shows one beast in full, and lets the player level it up, evolve it, stash it or join it to the team.
class BeastInfoHomePanel : public engine::Behaviour, public IMonsterAtributeUpDown {
public:
    struct View {
        engine::Ref<engine::Text> beastNameTxt;
        engine::Ref<engine::Image> beastBgImg;
        engine::Ref<engine::Image> classRoundImg;
        engine::Ref<engine::Figure> skeletonGraphic;
        engine::Ref<Pawlind::theme::StarRow> stars;
        engine::Ref<MonsterAtributeView> elementImg;
        engine::Ref<MonsterAtributeView> classImg;
        engine::Ref<MonsterAtributeView> genderImg;
        engine::Ref<MonsterAtributeView> moveImg;
        std::vector<engine::Ref<MonsterAtributeView>> abilityImgs;
        engine::Ref<engine::Text> damageValueTxt;
        engine::Ref<engine::Text> hpValueTxt;
        engine::Ref<engine::Text> defValueTxt;

        /// The pages that `Flip` goes through.
        std::vector<engine::Ref<engine::Node>> contents;
        engine::Ref<engine::Image> elementImg2;
        engine::Ref<engine::Text> classTxt;
        engine::Ref<engine::Text> affinity1Txt;
        engine::Ref<engine::Text> affinity2Txt;
        std::vector<engine::Ref<SkillHomeInfoItemView>> skillHomeInfoItemViews;
        std::vector<StatInfoItemView> statInfoItemViews;

        engine::Ref<engine::Text> levelTxt;
        engine::Ref<engine::Text> curExpTxt;
        engine::Ref<engine::Text> maxExpTxt;
        engine::Ref<engine::Text> curMedalTxt;
        engine::Ref<engine::Text> maxMedalTxt;
        engine::Ref<Pawlind::UIButton> levelUpBtn;
        engine::Ref<Pawlind::UIButton> joinTeamBtn;
        engine::Ref<Pawlind::UIButton> evolveBtn;
        engine::Ref<Pawlind::UIButton> prevButton;
        engine::Ref<Pawlind::UIButton> nextButton;
        engine::Ref<Pawlind::UIButton> closeBtn;

        engine::Ref<SkillToolTipView> toolTip;
        engine::Ref<InfoBubble> abilityToolTip;
    };

    explicit BeastInfoHomePanel(View view) : _view(std::move(view)) {}

    const View& Widgets() const { return _view; }
    /// Null until the panel is first opened.
    const BeastRecord& Beast() const { return _beastTeamInfo; }

    /// Shows the panel on `record`. `container` holds the card that it was opened from, if there is one.
    void Init(engine::Node* container, BeastRecord record, SharedBeasts list, EnableType enableType);

    /// Gives the level afterwards, which is the same as before if the beast cannot have another.
    BigInt LevelUp();
    void Evolve();
    void ClickStashBtn();
    void JoinTeam();

    void ClickNextBtn() { Page(1); }
    void ClickPrevBtn() { Page(-1); }
    void Flip() { SwitchContent(_currentContent + 1); }
    void ClickStatsBg();
    void Close();
    /// A tap on the backdrop.
    void OnclickFillParentBtn() { Close(); }

    void TouchDownSkill(engine::Vec2 position, const SkillTip& tip) const {
        _view.toolTip->Show(position, tip);
    }
    void TouchUpSkill() const { _view.toolTip->Hide(); }
    void PointerDown(engine::Vec2 position, const std::string& title, const std::string& des) override;
    void PointerUp() override { _view.abilityToolTip->Hide(); }

    void SetSubParent(engine::Node& container) { subParent = container; }
    engine::Ref<engine::Node> subParent;

private:
    void Page(int step);
    void SwitchContent(std::size_t content);
    void ShowNature() const;
    void ChooseJoinOrLevelUp() const;
    void UpdateGrowth() const;
    void UpdateLevel() const;
    void UpdateStars() const;
    void UpdateBaseAtribute() const;
    void UpdateContent2() const;
    void UpdateStats() const;
    void UpdateSkillInfo() const;

    View _view;
    engine::Ref<engine::Node> _parentTeam;
    BeastRecord _beastTeamInfo;
    SharedBeasts _beastTeamInfos;
    EnableType _enableType = EnableType::FromListMonster;
    int _currentBeastIndex = 0;
    std::size_t _currentContent = 0;
    int _currentStatIndex = 0;
};

/// Starts hidden.
BeastInfoHomePanel& BuildBeastInfoHomePanel(engine::Node& parent);

}  // namespace battle
