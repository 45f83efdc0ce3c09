#pragma once

#include "core/theme/ui_button.h"
#include "tile/board/tile_face.h"
#include "tile/levels/level_data.h"

namespace Mosaro {

/// A tile of the board. While it is covered it is dimmed and takes no tap.
class TileController : public engine::Behaviour {
public:
    struct View {
        TileFace face;
        engine::Ref<engine::Node> inActiveImage;
        engine::Ref<Pawlind::UIButton> btn;
    };

    // Makes a tile, named after its id, at its place in `parent`.
    static TileController& Create(engine::Node& parent, const TileData& data);

    TileController(View view, const TileData& data) : _view(std::move(view)), _data(data) {}

    const TileData& Data() const { return _data; }
    int GetId() const { return _data.id; }
    int GetTileType() const { return _data.type; }
    int GetLayer() const { return _data.layer; }

    void ChangeTheme() const { _view.face.ShowType(_data.type); }
    void ChangeType(int type);
    // Whether a tile of a higher layer lies over it; and dimming it exactly then.
    bool HasParent() const;
    void CheckParent() const { ShowCovered(HasParent()); }
    // Glides back to its place on the board.
    void MoveToOrigin() const;

    void OnAttach() override;

private:
    void ShowCovered(bool covered) const;
    void OnClick();

    View _view;
    TileData _data;
};

}  // namespace Mosaro
