/*
 * Runs the collection book. OnShow loads the progress once and starts two routines that fill the
 * lists over several frames; OnHide destroys the rows again. A row's purchase signal leads to a
 * question and from there to BuyCat, which takes the gems and hands the cat to the board as a
 * gift. Enemy cards call back through IBookEnemy to open and close the shared tooltips.
 */
#include "meta/book/book_screen.h"

#include "core/economy/utils.h"
#include "core/events/game_events.h"
#include "core/screens/screen_manager.h"
#include "core/tables/game_assets.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/scroll_view.h"
#include "merge/board/game_manager.h"
#include "merge/enemies/data_config.h"
#include "merge/hud/ui_manager.h"
#include "meta/common/closing.h"
#include "meta/common/gem_terms.h"
#include "platform/format.h"

namespace Pawlind {

using engine::Color;
using engine::Vec2;
using platform::Format;

namespace {

// The lists are filled a little at a time, so that a full book opens without a stall.
constexpr int kCatsPerFrame = 10;
constexpr int kBuyQuestion = 2;
constexpr float kChosenTabScale = 1.3F;
// Has to match the order in which BuildBookScreen adds its tabs. Only this tab's icon is darkened
// while another tab is chosen.
constexpr std::size_t kHeroTab = 2;
constexpr Color kDarkHeroTab = Color::Hex(0x383838);
constexpr Color kDarkTabText{0.7F, 0.7F, 0.7F};

template <class Row>
void DropRows(std::vector<engine::Ref<Row>>& rows) {
    // The exchange leaves the member empty before the first row is destroyed, and the loop keeps
    // the old rows alive as a temporary.
    for (const auto& row : std::exchange(rows, {})) {
        if (row) row->GetNode().Destroy();
    }
}

// To stay on the page, a tooltip opens to the left in the last column and stops at the top edge.
void ShowTooltip(engine::Node& tip, int enemyId, Vec2 position) {
    // With three columns these are ids 2, 5, 8 and so on.
    const bool lastColumn = enemyId % BookScreen::kEnemyColumns == BookScreen::kEnemyColumns - 1;
    // The pivot is at the tooltip's bottom, so its full height is taken off the canvas top.
    // Positions come in world units, hence the division.
    const float highest = (engine::kCanvasRect.max.y - tip.Size().y) / engine::kCanvasUnitsPerWorldUnit;
    position.y = std::min(position.y, highest);
    tip.SetPivot({lastColumn ? 1.F : 0.F, 0}).SetPosition(position).SetActive(true);
}

// Tells the player about a refusal itself, so callers just return.
bool CanAfford(int price) {
    if (HasGems(price)) return true;
    ScreenManager::Instance()->ShowNoti("You not enough money");
    return false;
}

// The balance may have changed while the question was open.
void BuyCat(int price, int id) {
    // The cat is given only after SpendGems has reported success.
    if (!CanAfford(price) || !SpendGems(price)) return;
    ScreenManager::Instance()->ShowNoti(
        Format("Congratulations.You have just acquired a beast lv {0}", id + 1));
    GameManager::Instance()->AddGift(id);
}

}  // namespace

void BookScreen::OnCreate() {
    for (std::size_t i = 0; i < _view.tabs.size(); ++i)
        _view.tabs[i].button->clicked.Connect(*this, [this, i] { OnClickTab(i); });
    _view.close->clicked.Connect(*this, &BookScreen::OnClickClose);
    // Scrolling would move the card away from its open tooltip.
    _view.enemies->dragBegan.Connect(*this, &BookScreen::HideTooltips);
    Events().Register(EventID::OnUpDateMoney, *this, [this] { UpdateGem(); });
}

void BookScreen::OnShow() {
    UpdateGem();
    OnClickTab(0);
    // Both routines get a copy of the same snapshot, so the two lists agree.
    const auto progress = BookRules::Progress::Load();
    StartRoutine(ListCats(progress));
    StartRoutine(ListEnemies(progress));
    UIManager::Instance()->ShowLoading(false);
}

void BookScreen::OnHide() {
    // A full book holds a fifth of the game's objects.
    DropRows(_listItemBeast);
    DropRows(_listItemEnemy);
    // The board may be gone by the time the page hides.
    if (GameManager* board = GameManager::Instance()) board->ReadySpawnGift();
    CloudSaveIfClosed(GetNode());
}

void BookScreen::OnClickClose() {
    ScreenManager::Instance()->DeActiveScreen(Screen);
}

void BookScreen::UpdateGem() const {
    _view.gems->SetText(std::to_string(Utils::GetCurrentRubyMoney()));
}

void BookScreen::OnClickTab(std::size_t chosen) {
    for (std::size_t i = 0; i < _view.tabs.size(); ++i) {
        const Tab& tab = _view.tabs[i];
        const bool lit = i == chosen;
        tab.panel->SetActive(lit);
        tab.button->Face().SetPicture(lit ? "ui/tab_on" : "ui/tab_off");
        if (i == kHeroTab) tab.icon->SetColor(lit ? theme::kWhite : kDarkHeroTab);
        tab.label->SetColor(lit ? theme::kWhite : kDarkTabText);
        tab.button->GetNode().Parent()->SetScale(lit ? kChosenTabScale : 1);
    }
    // Tooltips belong to the page and not to a panel, so they would otherwise stay open over the
    // new tab.
    HideTooltips();
}

void BookScreen::HideTooltips() {
    OnUpStats();
    OnUpHP();
    OnUpSkill();
}

void BookScreen::OnClickBuyBeastByGem(int price, int idBeast) {
    if (!CanAfford(price)) return;
    // The answer captures only the two numbers and not the screen, so it does not depend on the
    // book still being open.
    ScreenManager::Instance()->ShowConfirm(
        kBuyQuestion, Format("Would you want buy beast width <color=purple>{0} Gems</color>", price),
        [price, idBeast] { BuyCat(price, idBeast); });
}

engine::Routine BookScreen::ListCats(BookRules::Progress progress) {
    for (int id = 0; id < progress.CatRows(); ++id) {
        // The reference is to the row itself and not to its slot in the vector, which may move as
        // the vector grows.
        BookItemBeast& row = *_listItemBeast.emplace_back(AddBookCatRow(_view.cats->Content(), id));
        row.purchaseAsked.Connect(*this, &BookScreen::OnClickBuyBeastByGem);
        row.Show(GameAssets::Instance().beasts.NearestBeast(id), progress);
        // Waits after ids 9, 19, 29 and so on.
        if ((id + 1) % kCatsPerFrame == 0) co_await engine::NextFrame();
    }
    // Set after the loop, because the position is a fraction of the full list's height.
    _view.cats->SetNormalizedPosition(progress.CatScroll());
}

// One at a time, since each may have a figure to load.
engine::Routine BookScreen::ListEnemies(BookRules::Progress progress) {
    for (int id = 0; id < progress.EnemyRows(); ++id) {
        co_await engine::NextFrame();
        BookItemEnemy& card = *_listItemEnemy.emplace_back(AddBookEnemyCard(_view.enemies->Content(), id));
        card.Show(GameAssets::Instance().monsters.NearestMonster(id));
        // Only the closing entry, id reachedEnemy + 1, fails this test; if the table ends sooner
        // there is no such card.
        if (id <= progress.reachedEnemy) {
            card.SetEvent(*this, id);
        } else {
            card.ClearEvent();
        }
    }
    // Opens at the bottom, where the furthest enemies are.
    _view.enemies->SetNormalizedPosition(0);
}

void BookScreen::OnDownStats(int id, Vec2 position) {
    // Filled before ShowTooltip, which measures the tooltip to place it.
    _view.rewards.Show(DataConfig::RewardOf(id), "+");
    ShowTooltip(*_view.rewardTip, id, position);
}

void BookScreen::OnDownHP(int id, Vec2 position) {
    // Ids count from 0, while the health lookup takes the id plus one.
    _view.healthTip.text->SetText("HP:" + Utils::FormatNumber(Utils::GetHPEnemy(id + 1)));
    ShowTooltip(*_view.healthTip.root, id, position);
}

void BookScreen::OnDownSkill(int id, Vec2 position) {
    _view.skillTip.text->SetText(BookRules::SkillText(id));
    ShowTooltip(*_view.skillTip.root, id, position);
}

}  // namespace Pawlind
