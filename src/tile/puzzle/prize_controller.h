#pragma once

#include <vector>

#include "core/theme/ui_button.h"
#include "engine/motion/animator.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/scene/per_game.h"

namespace Mosaro {

inline constexpr int kPuzzleSide = 3;
inline constexpr int kPuzzlePieces = kPuzzleSide * kPuzzleSide;

// Where a piece, counted in reading order, lies in its picture.
engine::Vec2 PieceCentre(int piece, engine::Vec2 pictureSize);

/// The picture that finished levels fill in piece by piece, and that opens into a prize once it is whole.
class PrizeController : public engine::Behaviour, public engine::Instanced<PrizeController> {
public:
    struct View {
        engine::Ref<engine::Image> picture;
        // One for each piece, in reading order; it hides that part of the picture until the piece is won.
        std::vector<engine::Ref<engine::Node>> gaps;
        engine::Ref<engine::Text> txtCount;
        engine::Ref<engine::Text> txtHint;
        // A window one piece large on a copy of the picture.
        engine::Ref<engine::Node> pieceFly;
        engine::Ref<engine::Image> flyPicture;
        engine::Ref<Pawlind::UIButton> btn;
        engine::Ref<engine::Animator> animator;
        // Takes the finger while the puzzle shakes, so that nobody leaves before the prize is shown.
        engine::Ref<engine::Node> shield;
        engine::Ref<engine::Node> popupCollectPuzzle;
    };

    explicit PrizeController(View view) : _view(std::move(view)) {}

    // Adds a piece, which flies in from a point in world units.
    void CollectPiece(engine::Vec2 startPos);

    void OnCreate() override;
    void OnShow() override { ShowPiece(); }
    void OnFrame() override;

private:
    void ShowPiece() const;
    void ShowFullPiece() const;
    void SetReady(bool ready) const;
    void CollectItem();
    // Ends the shake by showing its prize.
    void OpenPrize() const;

    View _view;
};

/// The popup that shows the prize of the puzzle just opened.
class CollectPuzzle : public engine::Behaviour {
public:
    CollectPuzzle(engine::Image& icon, engine::Text& txtPrizeName)
        : _icon(icon), _txtPrizeName(txtPrizeName) {}

    void OnShow() override;

private:
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _txtPrizeName;
};

// The puzzle's banner in `parent`, and its prize popup in `popupParent`.
void BuildPuzzle(engine::Node& parent, engine::Vec2 at, engine::Node& popupParent);

}  // namespace Mosaro
