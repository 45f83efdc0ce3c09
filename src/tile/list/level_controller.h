#pragma once

#include <string>
#include <vector>

#include "engine/motion/animator.h"
#include "engine/scene/per_game.h"
#include "engine/ui/scroll_view.h"
#include "tile/board/game_manager.h"
#include "tile/list/level_item.h"

namespace Mosaro {

/// The level list, which the puzzle opens on and every level returns to.
class LevelController : public engine::Behaviour, public engine::Instanced<LevelController> {
public:
    struct View {
        engine::Ref<engine::Node> overlay;
        engine::Ref<Pawlind::UIButton> btnBack;
        engine::Ref<engine::Text> txtGem;
        engine::Ref<engine::Text> txtTurn;
        engine::Ref<engine::Text> txtTileCoin;
        engine::Ref<engine::ScrollView> scroll;
        std::vector<engine::Ref<LevelItem>> listLevelItem;
        engine::Ref<engine::Node> buyTurn;
        engine::Ref<engine::Node> confirmPlay;
        engine::Ref<engine::Animator> toast;
        engine::Ref<engine::Text> txtToast;
        // Where the toast stands over the list, and over a level: each place keeps it off what matters there.
        engine::Vec2 toastOverList;
        engine::Vec2 toastOverLevel;
    };

    explicit LevelController(View view) : _view(std::move(view)) {}

    // Drops the play under way and shows the list afresh.
    void Show() const;
    // Hides the list and starts the current level.
    void EnterLevel(GameManager::Start start) const;

    // The toast shows over a level too.
    void ShowToast(const std::string& msg) const;
    void BuyTurn() const { _view.buyTurn->SetActive(true); }
    void ShowConfirmPlay() const { _view.confirmPlay->SetActive(true); }

    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;

private:
    void Hide() const { _view.overlay->SetActive(false); }
    // These refresh the three counters.
    void OnUpdateTileTurn() const;
    void OnUpdateMoney() const;
    void ChangeMCoin() const;

    View _view;
};

// Shows the list, and closes the popup that led to it.
void ShowLevel(engine::Node& popup);

// The list with its puzzle and its popups, and the toast.
void BuildLevelList(engine::Node& parent);

}  // namespace Mosaro
