#pragma once

#include "core/theme/ui_button.h"
#include "merge/board/board_rules.h"
#include "merge/board/game_manager.h"

namespace Pawlind {

/// Sells one row's locked cells for gems, in order, through a price tag that sits on the next of them.
class CellUnlocks : public engine::Behaviour {
public:
    struct View {
        GameManager::Cells cells;
        engine::Ref<UIButton> marker;
        engine::Ref<engine::Text> price;
    };

    CellUnlocks(View view, BoardRules::Row row) : _view(std::move(view)), _row(row) {}

    void OnCreate() override;
    void OnFirstFrame() override { CheckUnlock(); }

private:
    void CheckUnlock() const;
    void OnClickUnlock();
    void Buy(int slot, int price) const;

    View _view;
    BoardRules::Row _row;
};

}  // namespace Pawlind
