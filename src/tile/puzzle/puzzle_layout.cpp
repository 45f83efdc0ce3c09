/*
 * Builds the puzzle's banner and its prize popup as trees of nodes. Helper functions add the nodes
 * and note in one shared View those that the controller has to reach during play. The View is
 * moved into a PrizeController at the very end, once its references are set. The shield and the
 * popup hang from a separate parent, outside the banner.
 */
#include "core/theme/theme.h"
#include "engine/render/particle_system.h"
#include "tile/puzzle/prize_controller.h"

namespace Mosaro {
namespace {

using namespace Pawlind::theme;

constexpr Vec2 kPictureSize{390, 390};

// The popup starts hidden, and OK hides it again without destroying it, so the same one can be
// shown for a later prize. The handler binds to the root node itself; a reference to the local
// `popup` would dangle once this function has returned.
Node& BuildPrizePopup(Node& parent) {
    const Popup popup = AddPopup(
        parent, "prize", {.size = {860, 960}, .title = "Puzzle Prize", .color = Plum, .closeButton = false});
    AddRays(popup.panel, "rays", {0, 120}, 600);
    popup.root.AddChild("confetti", {0, 300}).Add<engine::ParticleSystem>("confetti");
    AddButton(popup.panel, "ok", {0, -335}, {.size = {400, 130}, .label = "OK"})
        .clicked.Connect(popup.root, [&root = popup.root] { root.SetActive(false); });
    popup.root.SetActive(false).Add<CollectPuzzle>(
        AddIcon(popup.panel, "icon", {0, 120}, "", 120),
        AddLabel(popup.panel, "name", {0, -170}, "", {.style = Title, .color = kHoney}));
    return popup.root;
}

void AddPicturePieces(Node& banner, PrizeController::View& view) {
    Node& holder = banner.AddChild("holder", {-275, 0});
    Node& frame = AddPicture(holder, "puzzle", {}, "ui/panel", kPictureSize + Vec2{64, 70}).GetNode();
    view.btn = frame.Add<Pawlind::UIButton>();
    view.animator = AddPulseSwitch(holder);
    view.picture = AddIcon(frame, "picture", {0, 3}, "", kPictureSize.x);
    Node& picture = view.picture->GetNode();
    // The order of `gaps` has to match the piece numbers: entry i lies at PieceCentre(i) and shows
    // the picture gap0 to gap8 of the same number.
    for (int i = 0; i < kPuzzlePieces; ++i) {
        const std::string name = "gap" + std::to_string(i);
        const Vec2 at = PieceCentre(i, kPictureSize);
        view.gaps.emplace_back(AddPicture(picture, name, at, "tile/puzzles/" + name).GetNode());
    }
    AddPicture(picture, "seams", {}, "tile/puzzles/seams");
}

void AddFlyingPiece(Node& banner, PrizeController::View& view) {
    const Vec2 size = kPictureSize / kPuzzleSide;
    Node& piece = banner.AddChild("piece").SetActive(false);
    AddGlow(piece, "glow", {}, 320);
    AddPlate(piece, "rim", {}, size + Vec2{20, 20}, kInk);
    // The window is 390 / 3 = 130 units a side and clips a full-size copy of the picture, so
    // shifting that copy chooses the piece that shows.
    view.flyPicture =
        AddIcon(piece.AddChild("window", {}, size).SetClipsChildren(true), "part", {}, "", kPictureSize.x);
    view.pieceFly = piece;
}

}  // namespace

void BuildPuzzle(Node& parent, Vec2 at, Node& popupParent) {
    Node& banner = parent.AddChild("banner", at);
    PrizeController::View view;
    AddPicturePieces(banner, view);

    Node& sign = AddPanel(banner, "sign", {240, 0}, {540, 400});
    AddLabel(sign, "title", {0, 115}, "Tile Puzzle", {.style = Title, .color = kHoney});
    view.txtHint = AddLabel(sign, "hint", {0, 10}, "", {.size = {440, 130}, .fontSize = 30});
    view.txtCount = AddAmount(sign, "pieces", {0, -108}, "icons/puzzle", "", 56);
    AddFlyingPiece(banner, view);

    view.shield = AddLayer(popupParent, "shield").SetCatchesPointer(true).SetActive(false);
    view.popupCollectPuzzle = BuildPrizePopup(popupParent);
    banner.Add<PrizeController>(std::move(view));
}

}  // namespace Mosaro
