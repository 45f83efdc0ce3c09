/*
 * Declares the book's screen and the view that its layout code fills in. The screen is also the
 * IBookEnemy that its cards call, so it has to outlive them; it holds their references and
 * destroys them when it hides.
 */
#pragma once

#include <vector>

#include "core/screens/base_screen.h"
#include "meta/book/book_item_beast.h"
#include "meta/book/book_item_enemy.h"
#include "meta/enemy_rewards/reward_lines.h"

namespace engine {
class ScrollView;
}

namespace Pawlind {

/// The collection book: the cats, some of them for sale, the enemies met so far, and the heroes.
/// Bought cats land on the board when it closes.
class BookScreen : public BaseScreen, public IBookEnemy {
public:
    // The panel is not a child of the button, so choosing a tab has to switch both.
    struct Tab {
        engine::Ref<UIButton> button;
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Text> label;
        engine::Ref<engine::Node> panel;
    };
    struct Tip {
        engine::Ref<engine::Node> root;
        engine::Ref<engine::Text> text;
    };
    struct View {
        std::vector<Tab> tabs;
        engine::Ref<engine::ScrollView> cats;
        engine::Ref<engine::ScrollView> enemies;
        engine::Ref<engine::Text> gems;
        engine::Ref<UIButton> close;
        engine::Ref<engine::Node> rewardTip;
        RewardLines rewards;
        Tip healthTip;
        Tip skillTip;
    };

    // Shared by the layout, which sets the list's columns by it, and by the tooltips, which use it
    // to find the last column.
    static constexpr int kEnemyColumns = 3;

    explicit BookScreen(View view) : BaseScreen(SCREEN::BOOK), _view(std::move(view)) {}

    void OnDownStats(int id, engine::Vec2 position) override;
    // Hiding needs no id, since a single tooltip serves every enemy; HideTooltips relies on this
    // too.
    void OnUpStats() override { _view.rewardTip->SetActive(false); }
    void OnDownHP(int id, engine::Vec2 position) override;
    void OnUpHP() override { _view.healthTip.root->SetActive(false); }
    void OnDownSkill(int id, engine::Vec2 position) override;
    void OnUpSkill() override { _view.skillTip.root->SetActive(false); }

    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;

private:
    void OnClickClose();
    void UpdateGem() const;
    void OnClickTab(std::size_t chosen);
    void HideTooltips();
    void OnClickBuyBeastByGem(int price, int idBeast);
    // The progress is passed by value because a coroutine outlives the call: a reference could
    // dangle after the first wait.
    engine::Routine ListCats(BookRules::Progress progress);
    engine::Routine ListEnemies(BookRules::Progress progress);

    View _view;
    // Empty while the page is closed; the routines add to both lists as they build.
    std::vector<engine::Ref<BookItemBeast>> _listItemBeast;
    std::vector<engine::Ref<BookItemEnemy>> _listItemEnemy;
};

BookScreen& BuildBookScreen(engine::Node& screens);

}  // namespace Pawlind
