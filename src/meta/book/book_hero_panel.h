#pragma once

#include "engine/scene/node.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Pawlind {

struct HeroData;

/// The book's page of heroes: a card for each, and a portrait of the one picked.
class BookHeroPanel : public engine::Behaviour {
public:
    struct View {
        engine::Ref<engine::Node> cards;
        engine::Ref<engine::Image> background;
        engine::Ref<engine::Image> hero;
        engine::Ref<engine::Image> sex;
        engine::Ref<engine::Image> skill;
        engine::Ref<engine::Text> name;
        engine::Ref<engine::Text> rarity;
        engine::Ref<engine::Text> dps;
        engine::Ref<engine::Text> luck;
    };

    explicit BookHeroPanel(View view) : _view(std::move(view)) {}

    void OnClickPickHero(const HeroData& data) const;

    void OnCreate() override;

private:
    View _view;
};

BookHeroPanel& BuildBookHeroPanel(engine::Node& page);

}  // namespace Pawlind
