#pragma once

#include <string>

#include "engine/scene/node.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace battle {

/// A pooled word or picture that rises from a health bar and then hands itself back.
class Critical : public engine::Behaviour {
public:
    struct Look {
        std::string txt;
        std::string sprite;  // Shown in place of the text, unless empty.
        engine::Color color;
        float delay = 0;  // Before it starts to rise.
        // -1 or 1 lays it out to the left or right of where it pops, so that a neighbour's text can stand
        // beside it; 0 centres it there.
        int side = 0;
    };

    Critical(engine::Text& text, engine::Image& image);

    static void Pop(engine::Vec2 position, const Look& look);

private:
    void SetUp(const Look& look) const;
    engine::Routine MoveIE(float delay);

    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Image> _image;
};

}  // namespace battle
