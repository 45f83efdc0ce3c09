#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "engine/scene/geometry.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The bubbles that show while a finger rests on something. They take positions on the canvas.
namespace battle {

/// A title over a description.
class InfoBubble : public engine::Behaviour {
public:
    struct View {
        engine::Ref<engine::Text> titleTxt;
        engine::Ref<engine::Text> desTxt;
    };

    explicit InfoBubble(View view) : _view(std::move(view)) {}

    /// Stands its corner `pivot` on `position`.
    void Show(engine::Vec2 position, engine::Vec2 pivot, const std::string& title,
              const std::string& des) const;
    void Hide() const;

private:
    View _view;
};

/// What the tooltip says of a skill. At most one of the notes is filled in.
struct SkillTip {
    std::string title;
    bool isPassive = true;
    std::string des;
    std::string sprite;
    std::string noteUnLock;
    std::string noteLock;
};

/// Explains a skill; only the active one shows its picture.
class SkillToolTipView : public engine::Behaviour {
public:
    struct Heading {
        engine::Ref<engine::Node> root;
        engine::Ref<engine::Text> titleTxt;
        engine::Ref<engine::Text> statusTxt;
    };
    struct View {
        Heading active;
        Heading passive;
        engine::Ref<engine::Image> skillImg;
        engine::Ref<engine::Text> desTxt;
        engine::Ref<engine::Text> noteUnLockTxt;
        engine::Ref<engine::Text> noteLockTxt;
    };

    explicit SkillToolTipView(View view) : _view(std::move(view)) {}

    /// Just above the finger, towards the middle of the screen.
    void Show(engine::Vec2 finger, const SkillTip& tip) const;
    void Hide() const;

private:
    View _view;
};

/// Both start hidden.
InfoBubble& BuildInfoBubble(engine::Node& parent, std::string name);
SkillToolTipView& BuildSkillToolTip(engine::Node& parent);

}  // namespace battle
