#pragma once

#include <vector>

#include "core/theme/meters.h"
#include "core/theme/ui_button.h"
#include "tile/loot/loot_item.h"

namespace Mosaro {

/// One level on the list: its progress or record, its goals, and the way in.
class LevelItem : public engine::Behaviour {
public:
    struct View {
        engine::Ref<engine::Image> card;
        std::vector<LootItem> goals;
        engine::Ref<Pawlind::theme::ProgressBar> slider;
        engine::Ref<engine::Text> txtRecord;
        engine::Ref<Pawlind::UIButton> btnEnter;
        engine::Ref<engine::Node> lock;
    };

    LevelItem(int level, View view) : _level(level), _view(std::move(view)) {}

    // Shows what the level's files say, and pays its puzzle piece when that is due.
    void LoadData();

    void OnAttach() override;

private:
    void PlayGame() const;
    void CheckGameFinish();
    void PayPiece() const;

    int _level;
    View _view;
    int _complete = 0;
    bool _canClick = true;
};

}  // namespace Mosaro
