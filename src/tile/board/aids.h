#pragma once

#include "core/theme/ui_button.h"
#include "engine/render/text.h"

namespace Mosaro {

/// Undo, commission, shuffle and revive, with the gate that keeps them from tripping over each other.
class Aids : public engine::Behaviour {
public:
    struct Control {
        engine::Ref<Pawlind::UIButton> button;
        engine::Ref<engine::Text> count;
    };
    struct View {
        Control undo;
        Control commission;
        Control shuffle;
    };

    explicit Aids(View view) : _view(std::move(view)) {}

    // Each costs one of its count when it has something to do.
    // Sends the tile that came into the bar last back to the board.
    void Undo();
    // Fetches from the board what a tile of the bar lacks for a triple.
    void Commision();
    void Shuffle();
    // Revive: three undos and a shuffle, all free.
    void RestartWhenGameOver();

    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void OnFrame() override;

private:
    bool CanUse(int count) const;
    void ShowCounts() const;
    // Both tell whether any tile is on its way.
    bool FetchForRandomTile();
    bool FetchForPair();

    View _view;
    bool _canClick = true;
    float _timeCountClick = 0;
};

}  // namespace Mosaro
