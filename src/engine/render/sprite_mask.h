#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/graphic.h"

namespace engine {

// A picture over its node, shown only where a mask stretched over it is opaque. The mask starts white.
class SpriteMask : public Graphic {
public:
    SpriteMask(std::string_view picture, int width, int height);
    ~SpriteMask() override;

    int Width() const;
    int Height() const;
    // Row by row from the bottom.
    const std::vector<Color>& GetPixels() const;
    // Ignored unless there are `Width` x `Height` of them.
    void SetPixels(const std::vector<Color>& pixels);

    void Draw(Painter& painter) override;

private:
    class Masked;
    std::unique_ptr<Masked> _masked;
};

}  // namespace engine
