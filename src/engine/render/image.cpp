/*
 * Draws a picture, or a plain coloured area when no name is set, over a node's rectangle. Draw
 * picks the way each time from the current settings: a picture with borders is drawn in nine
 * slices, unless a partial radial fill calls for a sector, and anything else is stretched. Both
 * ways ask the painter for a sprite at the scale to be shown and draw nothing without one. A
 * partial fill uncovers part of a stretched picture, but lays a sliced one out anew at the filled
 * length, so that it keeps both its ends.
 */
#include "engine/render/image.h"

#include <array>

#include "engine/render/painter.h"
#include "engine/render/picture.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Divides by the size, so the area must not be empty; Draw turns such areas away first.
Vec2 FractionOf(const Rect& area, Vec2 point) {
    return {(point.x - area.min.x) / area.Size().x, (point.y - area.min.y) / area.Size().y};
}

// The point of the picture's edge that a clock hand points at after `turns`.
Vec2 PointOnEdge(float turns) {
    const Vec2 hand{std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi)};
    // Dividing by twice the longer part brings the hand out to the edge. No turn gives (0.5, 1),
    // the middle of the top, and an eighth gives the corner (1, 1).
    return Vec2{0.5f, 0.5f} + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y)));
}

// Eighths of a turn end at the corners and the middles of the sides, so each is one triangle.
void DrawSector(Painter& painter, const Sprite& sprite, const Rect& area, float turns, const Paint& paint) {
    const auto corner = [&area](Vec2 part) { return Corner{area.min + area.Size() * part, part}; };
    // A turn of 0.3 makes three triangles, ending at 0.125, 0.25 and 0.3. Negative turns go the
    // other way round, as the sign is put back on each angle.
    for (int eighth = 0; static_cast<float>(eighth) < std::abs(turns) * 8; ++eighth) {
        const float from = static_cast<float>(eighth) / 8;
        const float to = std::min(from + 0.125f, std::abs(turns));
        const std::array triangle{corner({0.5f, 0.5f}), corner(PointOnEdge(std::copysign(from, turns))),
                                  corner(PointOnEdge(std::copysign(to, turns)))};
        painter.Draw(sprite, triangle, paint);
    }
}

// Borders too wide for the area shrink both ways together, so that round corners stay round.
float BorderScale(const SliceBorders& borders, Vec2 size) {
    const Vec2 needed = borders.bottomLeft + borders.topRight;
    // Borders that need 40 by 20 in an area of 30 by 40 shrink to 0.75 both ways. Borders that fit
    // are never enlarged, and a need of zero is never divided by.
    return std::min(needed.x > size.x ? size.x / needed.x : 1, needed.y > size.y ? size.y / needed.y : 1);
}

std::array<Vec2, 4> SliceLines(const Rect& area, const SliceBorders& borders, float scale) {
    return {area.min, area.min + borders.bottomLeft * scale, area.max - borders.topRight * scale, area.max};
}

}  // namespace

Image::Image(std::string_view picture, Color color) {
    SetPicture(picture);
    SetColor(color);
}

Image& Image::SetPicture(std::string_view name) {
    if (name == _name) return *this;
    _name = name;
    _picture = _name.empty() ? nullptr : FindPicture(_name);
    return *this;
}

Image& Image::SetNativeSize() {
    if (_picture != nullptr) GetNode().SetSize(_picture->Size());
    return *this;
}

Image& Image::SetPreserveAspect(bool preserve) {
    _preserveAspect = preserve;
    return *this;
}

Image& Image::SetFill(FillMethod method, bool reverse) {
    _fillMethod = method;
    _reverseFill = reverse;
    return *this;
}

Image& Image::SetFillAmount(float amount) {
    // FilledPart relies on an amount from 0 to 1; a NaN counts as nothing filled.
    _fillAmount = std::isnan(amount) ? 0 : Clamp01(amount);
    return *this;
}

Image& Image::SetGrey(bool grey) {
    _look = Switched(_look, Look::Grey, grey);
    return *this;
}

Image& Image::SetSilhouette(bool silhouette) {
    _look = Switched(_look, Look::Silhouette, silhouette);
    return *this;
}

Image& Image::SetAdditive(bool additive) {
    _additive = additive;
    return *this;
}

Vec2 Image::PreferredSize() const {
    return _picture != nullptr ? _picture->Size() : Vec2{};
}

void Image::Draw(Painter& painter) {
    // With a name set, no picture means that none was found, and nothing is drawn. Without a name
    // it means the plain area, which has no aspect to preserve.
    if (_fillAmount <= 0 || (_picture == nullptr && (!_name.empty() || _preserveAspect))) return;
    const Rect area = Area();
    if (area.IsEmpty() || !painter.IsVisible(area)) return;
    const bool sector = _fillMethod == FillMethod::Radial && _fillAmount < 1;
    if (_picture != nullptr && _picture->Borders() && !sector) {
        DrawSliced(painter, area);
    } else {
        DrawStretched(painter, area);
    }
}

Rect Image::Area() const {
    const Node& node = GetNode();
    const Rect rect = node.LocalRect();
    if (_picture == nullptr) return rect;
    const Vec2 native = _picture->Size();
    // A node without a size shows the picture at its own size about the pivot: 100 by 40 with the
    // pivot in the middle runs from (-50, -20) to (50, 20).
    if (node.Size() == Vec2{}) return {-node.Pivot() * native, (Vec2{1, 1} - node.Pivot()) * native};
    if (!_preserveAspect) return rect;
    // The tighter side decides: 100 by 50 in 200 by 200 becomes 200 by 100, centred.
    return Rect::Around(rect.Centre(), native * std::min(rect.Size().x / native.x, rect.Size().y / native.y));
}

Rect Image::FilledPart(const Rect& area, float atLeast) const {
    if (_fillAmount >= 1) return area;
    float Vec2::*const axis = _fillMethod == FillMethod::Vertical ? &Vec2::y : &Vec2::x;
    const float length = std::max(area.Size().*axis * _fillAmount, atLeast);
    Rect part = area;
    if (_reverseFill) {
        // A reversed fill holds on to the far edge and grows back from it.
        part.min.*axis = area.max.*axis - length;
    } else {
        part.max.*axis = area.min.*axis + length;
    }
    return part;
}

void Image::DrawStretched(Painter& painter, const Rect& area) const {
    const Sprite* sprite = nullptr;
    if (_picture == nullptr) {
        sprite = painter.Find(PlainArtwork());
    } else {
        // The larger of the two scales, so that uneven stretching leaves enough detail in both
        // directions.
        const float scale = std::max(area.Size().x / _picture->Size().x, area.Size().y / _picture->Size().y);
        sprite = painter.Find(*_picture, scale, _look);
    }
    if (sprite == nullptr) return;

    const Paint paint{GetColor(), _additive};
    if (_fillAmount >= 1) {
        painter.Draw(*sprite, area, paint);
    } else if (_fillMethod == FillMethod::Radial) {
        DrawSector(painter, *sprite, area, _reverseFill ? -_fillAmount : _fillAmount, paint);
    } else {
        const Rect filled = FilledPart(area, 0);
        // The area and the picture are cut at the same fractions, so the picture is uncovered, not
        // squeezed.
        painter.Draw(*sprite, filled, paint, {FractionOf(area, filled.min), FractionOf(area, filled.max)});
    }
}

void Image::DrawSliced(Painter& painter, const Rect& area) const {
    const SliceBorders& borders = *_picture->Borders();
    const float scale = BorderScale(borders, area.Size());
    const Sprite* sprite = painter.Find(*_picture, scale, _look);
    if (sprite == nullptr) return;

    // A fill shorter than its two ends is drawn that long, and cut off.
    const Vec2 ends = (borders.bottomLeft + borders.topRight) * scale;
    // With ends of 40 in all, a tenth of a width of 200 is laid out 40 long and clipped to 20.
    // BorderScale has made the ends fit, so this cannot outgrow the area.
    const Rect filled = FilledPart(area, _fillMethod == FillMethod::Vertical ? ends.y : ends.x);
    if (_fillAmount < 1) painter.ClipTo(FilledPart(area, 0));

    const Rect whole{{}, _picture->Size()};
    const auto to = SliceLines(filled, borders, scale);
    // The picture's lines stay unscaled and become fractions, while those on the node use the
    // shrunken borders. Corners thus keep their shape, and only the middle row and column stretch.
    auto from = SliceLines(whole, borders, 1);
    for (Vec2& line : from) line = FractionOf(whole, line);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            // Cells are empty where a border is zero or the two ends meet.
            if (!cell(to).IsEmpty()) painter.Draw(*sprite, cell(to), {GetColor(), _additive}, cell(from));
        }
    }
}

}  // namespace engine
