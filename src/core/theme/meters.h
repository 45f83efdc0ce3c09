#pragma once

#include <string>
#include <vector>

#include "core/theme/ui_button.h"

namespace Pawlind::theme {

// A track with a rounded fill and a text over it.
class ProgressBar : public engine::Behaviour {
public:
    struct View {
        engine::Ref<engine::Image> fill;
        engine::Ref<engine::Text> label;
    };

    explicit ProgressBar(View view) : _view(std::move(view)) {}

    float Value() const { return _value; }
    // From 0 to 1; what lies outside is clamped, and what is not a number is 0.
    void SetValue(float value);
    void SetLabel(const std::string& text) const;
    void SetTone(Tone tone) const;

private:
    View _view;
    float _value = 0;
};

struct BarOptions {
    Vec2 size{500, 52};
    Tone color = Leaf;
    float value = 0;
    std::string label;
};

ProgressBar& AddProgressBar(Node& parent, std::string name, Vec2 at, const BarOptions& options = {});

// A row of stars of which the first few are lit.
class StarRow : public engine::Behaviour {
public:
    explicit StarRow(std::vector<engine::Ref<engine::Image>> stars) : _stars(std::move(stars)) {}

    void SetLit(int count) const;

private:
    std::vector<engine::Ref<engine::Image>> _stars;
};

// All unlit at first; the children are "star0", "star1" and so on.
StarRow& AddStarRow(Node& parent, std::string name, Vec2 at, int count = 3, float starSize = 64);

struct CounterOptions {
    std::string icon;
    float width = 300;
    bool plusButton = false;
};

struct Counter {
    Node& root;
    engine::Text& amount;
    engine::Image& icon;
    // Named "add".
    engine::Ref<UIButton> plus;
};

// A currency's balance in a pill 76 high, with its icon on the left end.
Counter AddCounter(Node& parent, std::string name, Vec2 at, const CounterOptions& options);

}  // namespace Pawlind::theme
