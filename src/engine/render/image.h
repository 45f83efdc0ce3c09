#pragma once

#include <string>
#include <string_view>

#include "engine/render/look.h"
#include "engine/scene/graphic.h"

namespace engine {

class Picture;

// The native size of a picture such as "icons/gem"; zero, and an asset problem, when it is missing.
Vec2 PictureSize(std::string_view name);
bool PictureExists(std::string_view name);

// Where a fill starts: at the left, at the bottom, or at twelve o'clock going clockwise.
enum class FillMethod { Horizontal, Vertical, Radial };

// A picture stretched over its node, as a nine-slice if the picture is one. On a node of no size it has
// its native size. With no picture it is a plain rectangle of its colour.
class Image : public Graphic {
public:
    explicit Image(std::string_view picture = {}, Color color = {});

    const std::string& Picture() const { return _name; }
    Image& SetPicture(std::string_view name);
    // Gives the node the picture's own size.
    Image& SetNativeSize();
    // Keeps the picture's proportions, as large as fits and centred. With no picture it then draws nothing.
    Image& SetPreserveAspect(bool preserve);
    // `reverse` starts at the right or the top, or goes anticlockwise.
    Image& SetFill(FillMethod method, bool reverse = false);
    // The share that is drawn, from 0 to 1. A nine-slice keeps both its ends.
    Image& SetFillAmount(float amount);
    Image& SetGrey(bool grey);
    // Draws only its shape, in its colour.
    Image& SetSilhouette(bool silhouette);
    Image& SetAdditive(bool additive);

    void Draw(Painter& painter) override;
    Vec2 PreferredSize() const override;

private:
    Rect Area() const;
    Rect FilledPart(const Rect& area, float atLeast) const;
    void DrawStretched(Painter& painter, const Rect& area) const;
    void DrawSliced(Painter& painter, const Rect& area) const;

    std::string _name;
    const engine::Picture* _picture = nullptr;
    FillMethod _fillMethod = FillMethod::Horizontal;
    float _fillAmount = 1;
    Look _look = Look::Normal;
    bool _reverseFill = false;
    bool _preserveAspect = false;
    bool _additive = false;
};

}  // namespace engine
