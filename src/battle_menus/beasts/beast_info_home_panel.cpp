/*
 * Fills the beast detail panel from one record and passes the player's taps on to the growth and
 * team rules. Init sets the record, the list and the mode, then redraws everything; paging simply
 * calls Init again with a neighbour from the same list. After a change, only the parts that depend
 * on it are redrawn: UpdateStars for stars and medals, UpdateGrowth for level, experience, stats
 * and skills. The panel shares its list with the owner, so the list's size can change between two
 * taps.
 */
#include "battle_menus/beasts/beast_info_home_panel.h"

#include <algorithm>

#include "battle/common/action_helper.h"
#include "battle/common/helper.h"
#include "battle/data/beast_prefs.h"
#include "battle/data/constant.h"
#include "battle/data/game_data.h"
#include "battle/rules/stat_helper.h"
#include "battle/save/player_data.h"
#include "battle_menus/beasts/beast_growth.h"
#include "battle_menus/cards/beast_card.h"
#include "battle_menus/common/menu_art.h"
#include "battle_menus/team/team_build_panel.h"
#include "battle_menus/team/team_rules.h"
#include "core/defs/enum_names.h"
#include "core/events/game_events.h"
#include "core/theme/meters.h"
#include "core/theme/motions.h"
#include "core/theme/ui_button.h"
#include "engine/figure/figure.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/scene/node.h"
#include "platform/format.h"
#include "platform/log.h"

namespace battle {
namespace {

using Pawlind::EnumName;
using Pawlind::EventID;

// UpdateStats starts at rows times page, so the stat sheet must hold at least three times as many
// lines as the view has rows.
constexpr int kStatPages = 3;
constexpr float kBesideFinger = 50;

// A line about the element that this one deals extra damage to, or else takes extra damage from.
std::string Efficacy(Element element, bool dealt) {
    using enum Element;
    // The first element in this order with a factor above 1 wins, so one line names one element at
    // most. If none qualifies, the result is an empty string.
    for (const Element other : {Dark, Fire, Grass, Water, Light}) {
        const ElementTable& table = ElementTable::Instance();
        // The table is read as attacker, then defender; swapping the two turns damage dealt into
        // damage taken.
        const float factor = dealt ? table.Factor(element, other) : table.Factor(other, element);
        if (factor <= 1) continue;
        return platform::Format(dealt ? "Deals <color=#35852a>x{0}</color> damage to <icon={1}> {2}"
                                      : "Takes <color=#c42f55>x{0}</color> damage from <icon={1}> {2}",
                                factor, "battle_icons/element_" + platform::ToLower(EnumName(other)),
                                EnumName(other));
    }
    return {};
}

}  // namespace

// Only an empty total shows a dash. The two bonus columns stay blank when there is nothing to add.
void StatInfoItemView::SetUp(const StatsInfo& line) const {
    statName->SetText(MenuText(line.name));
    statValue1->SetText(line.totalValueStr.empty() ? "-" : line.totalValueStr);
    statValues2->SetText(line.moreValueStr);
    percentTxt->SetText(line.morePercentStr);
}

// Opens the panel and also serves each page turn, so it goes back to the first content page and
// the first stat page every time. Neither record nor list may be null, as both are used at once.
void BeastInfoHomePanel::Init(engine::Node* container, BeastRecord record, SharedBeasts list,
                              EnableType enableType) {
    _parentTeam = container;
    _beastTeamInfo = std::move(record);
    _beastTeamInfos = std::move(list);
    _enableType = enableType;
    // The position in the list is where paging starts from.
    _currentBeastIndex =
        static_cast<int>(std::ranges::find(*_beastTeamInfos, _beastTeamInfo) - _beastTeamInfos->begin());
    _currentStatIndex = 0;

    GetNode().SetActive(true);
    // With a single beast there is nothing to page to.
    _view.prevButton->SetInteractable(_beastTeamInfos->size() != 1);
    _view.nextButton->SetInteractable(_beastTeamInfos->size() != 1);
    SwitchContent(0);
    ShowNature();
    UpdateStars();
    UpdateGrowth();
}

// Without a beast this gives 0. A refused level-up posts no event and gives the level unchanged.
BigInt BeastInfoHomePanel::LevelUp() {
    if (!_beastTeamInfo) return 0;
    if (BeastGrowth::LevelUp(*_beastTeamInfo)) {
        Pawlind::Events().Post(EventID::BeastLvlUp);
        UpdateGrowth();
        Pawlind::theme::Bump(_view.levelTxt->GetNode());
    }
    return _beastTeamInfo->curLevel;
}

// BeastGrowth has already paid and saved by the time the event goes out, so listeners find the new
// star count in the record.
void BeastInfoHomePanel::Evolve() {
    if (!_beastTeamInfo || !BeastGrowth::Evolve(*_beastTeamInfo)) return;
    platform::LogInfo("post event BeastEvolve");
    Pawlind::Events().Post(EventID::BeastEvolve, static_cast<int>(_beastTeamInfo->beastId));
    UpdateStars();
    // Stars count in the stats and skills too, and the first star is what makes levelling
    // possible, so the growth part is redrawn as well.
    UpdateGrowth();
    Pawlind::theme::Bump(_view.stars->GetNode());
    BeastCard::Repaint(_beastTeamInfo);
    ActionHelper::Instance().BeastEvolve.Emit(_beastTeamInfo);
}

void BeastInfoHomePanel::ClickStashBtn() {
    // Stashing changes the level and the shared experience but no stars or medals, so UpdateStars
    // is not needed.
    if (_beastTeamInfo && BeastGrowth::Stash(*_beastTeamInfo)) UpdateGrowth();
}

// Works only in the team editor's list, and finds the editor by walking up from the container that
// the panel was opened from.
void BeastInfoHomePanel::JoinTeam() {
    if (!_parentTeam || _enableType != EnableType::FromListEditTeam) return;
    auto* editor = _parentTeam->GetInParents<TeamBuildPanel>();
    // The list closes up once the beast has left it, so a step back makes Next show the one that
    // took its place. After joining from index 2 of 5, the index is 1 and Next gives (1 + 1 + 4) %
    // 4 = 2.
    if (editor && editor->AddBeastToTeam(_beastTeamInfo))
        _currentBeastIndex = std::max(_currentBeastIndex - 1, 0);
    // Asks the team rules again, whether or not the beast got in.
    ChooseJoinOrLevelUp();
}

void BeastInfoHomePanel::ClickStatsBg() {
    // Goes 0, 1, 2 and back to 0.
    _currentStatIndex = (_currentStatIndex + 1) % kStatPages;
    UpdateStats();
}

void BeastInfoHomePanel::Close() {
    GetNode().SetActive(false);
}

void BeastInfoHomePanel::PointerDown(engine::Vec2 position, const std::string& title,
                                     const std::string& des) {
    // Positions count from the middle, and the bubble moves from the finger toward it: a press at
    // x = -100 puts it at -50, a press at 100 puts it at 50.
    const bool left = position.x < 0;
    _view.abilityToolTip->Show({position.x + (left ? kBesideFinger : -kBesideFinger), position.y},
                               {left ? 0.f : 1.f, position.y < 0 ? 0.f : 1.f}, title, des);
}

void BeastInfoHomePanel::Page(int step) {
    // Joining takes a beast off the list, which may leave it empty.
    const int count = _beastTeamInfos ? static_cast<int>(_beastTeamInfos->size()) : 0;
    // This also keeps the remainder below from dividing by zero.
    if (count == 0) return;
    // Adding count keeps the sum from going negative, as % in C++ keeps the sign. From index 0 of
    // 5, a step of -1 gives (0 - 1 + 5) % 5 = 4.
    const int index = (_currentBeastIndex + step + count) % count;
    // Init takes the record and the list by value, so it works on copies while it overwrites the
    // members they came from.
    Init(_parentTeam.Get(), _beastTeamInfos->at(index), _beastTeamInfos, _enableType);
}

void BeastInfoHomePanel::SwitchContent(std::size_t content) {
    // Flip passes the current page plus one, and the remainder brings the last page round to the
    // first. The view needs at least one page.
    _currentContent = content % _view.contents.size();
    for (std::size_t i = 0; i < _view.contents.size(); ++i)
        _view.contents[i]->SetActive(i == _currentContent);
}

// All that no level or star changes.
void BeastInfoHomePanel::ShowNature() const {
    const BeastTemplate& beast = TemplateOf(_beastTeamInfo->beastId);
    const MonsterDesSprites& rows = GameData::Instance().monsterDesSprites;
    _view.beastNameTxt->SetText(BeastName(beast.beastId));
    ShowBeastFigure(*_view.skeletonGraphic, beast.beastId);

    _view.elementImg->SetUp(rows.GetBeastElementDesSprite(beast.element));
    _view.classImg->SetUp(rows.GetBeastClassDesSprite(beast.beastClass));
    _view.genderImg->SetUp(rows.GetGenderDesSprite(beast.genderType));
    _view.moveImg->SetUp(rows.GetMoveDesSprite(beast.moveType));
    // The number of slots is fixed by the view. Slots beyond the beast's abilities are set up with
    // null, and abilities beyond the last slot are not shown.
    for (std::size_t i = 0; i < _view.abilityImgs.size(); ++i) {
        const bool has = i < beast.abilityModels.size();
        _view.abilityImgs[i]->SetUp(has ? rows.GetAbilityDesSprite(beast.abilityModels[i].abilityType)
                                        : nullptr);
    }

    _view.beastBgImg->SetPicture("beast_stages/" + platform::ToLower(EnumName(beast.element)));
    // Both pictures are read back from elementImg, so its SetUp above has to come first.
    _view.classRoundImg->SetPicture(_view.elementImg->Sprite());
    _view.elementImg2->SetPicture(_view.elementImg->Sprite());
    _view.classTxt->SetText(fmt::format("{} Efficacy", EnumName(beast.element)));
    _view.affinity1Txt->SetText(Efficacy(beast.element, true));
    _view.affinity2Txt->SetText(Efficacy(beast.element, false));
}

// Exactly one of the two buttons is active. Once the beast can no longer join, the level-up button
// takes the place of the join button.
void BeastInfoHomePanel::ChooseJoinOrLevelUp() const {
    const bool join = _enableType == EnableType::FromListEditTeam && TeamRules::CanJoin(*_beastTeamInfo);
    _view.joinTeamBtn->GetNode().SetActive(join);
    _view.levelUpBtn->GetNode().SetActive(!join);
}

// Everything that a change of level touches; a new star needs it together with UpdateStars.
void BeastInfoHomePanel::UpdateGrowth() const {
    UpdateLevel();
    UpdateBaseAtribute();
    UpdateContent2();
}

void BeastInfoHomePanel::UpdateContent2() const {
    UpdateStats();
    UpdateSkillInfo();
}

void BeastInfoHomePanel::UpdateLevel() const {
    _view.levelTxt->SetText(_beastTeamInfo->curLevel.ToString());
    _view.curExpTxt->SetText(Helper::FormatNumber(PlayerData::instance().CurExp()));
    _view.maxExpTxt->SetText("/" + Helper::FormatNumber(BeastGrowth::LevelPrice(*_beastTeamInfo)));
    _view.levelUpBtn->SetInteractable(BeastGrowth::CanLevelUp(*_beastTeamInfo));
}

void BeastInfoHomePanel::UpdateStars() const {
    const BeastTeamInfo& record = *_beastTeamInfo;
    // At the star limit there is no next price, so the last one stays on show while CanEvolve
    // keeps the button off.
    const int price = BeastGrowth::StarPrice(record.curStar).value_or(Constant::medalByStars.back());
    _view.curMedalTxt->SetText(Helper::FormatNumber(record.curMedal));
    _view.maxMedalTxt->SetText("/" + Helper::FormatNumber(price));
    _view.stars->SetLit(record.curStar);
    // A record with no stars is a beast not yet summoned, and its first star is bought through the
    // same button.
    _view.evolveBtn->SetLabel(record.curStar == 0 ? "Summon" : "Evolve");
    _view.evolveBtn->SetInteractable(BeastGrowth::CanEvolve(record));
    ChooseJoinOrLevelUp();
}

void BeastInfoHomePanel::UpdateBaseAtribute() const {
    const BeastTeamInfo& record = *_beastTeamInfo;
    const BeastTemplate& beast = TemplateOf(record.beastId);
    // Raises a template's base value by the record's stars and level, so the figures shown are
    // totals.
    const auto total = [&](int base) {
        return Helper::FormatNumber(StatHelper::GetBaseAtribute(base, record.curStar, record.curLevel).total);
    };
    _view.damageValueTxt->SetText(total(beast.atk));
    _view.hpValueTxt->SetText(total(beast.hp));
    _view.defValueTxt->SetText(total(beast.def));
}

void BeastInfoHomePanel::UpdateStats() const {
    auto sheet = _beastTeamInfo->CalculateStats(TemplateOf(_beastTeamInfo->beastId));
    int stat = static_cast<int>(_view.statInfoItemViews.size()) * _currentStatIndex;
    for (const StatInfoItemView& row : _view.statInfoItemViews) row.SetUp(sheet[stat++]);
}

void BeastInfoHomePanel::UpdateSkillInfo() const {
    const std::vector<SkillDes>& skills = TemplateOf(_beastTeamInfo->beastId).skillDes;
    for (std::size_t i = 0; i < _view.skillHomeInfoItemViews.size(); ++i) {
        SkillHomeInfoItemView& card = *_view.skillHomeInfoItemViews[i];
        card.GetNode().SetActive(i < skills.size());
        // The test guards the read: a card without a skill is hidden and keeps its old contents.
        if (i < skills.size()) card.SetUp(skills[i], _beastTeamInfo->curStar);
    }
}

}  // namespace battle
