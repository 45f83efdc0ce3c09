#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/geometry.h"
#include "engine/ui/pointer.h"

namespace engine {
class Figure;
class Image;
class Text;
}  // namespace engine

namespace Pawlind {

struct MonsterData;

/// Shows and hides the three tooltips of an enemy. Positions are in world units.
class IBookEnemy {
public:
    virtual ~IBookEnemy() = default;

    virtual void OnDownStats(int id, engine::Vec2 position) = 0;
    virtual void OnUpStats() = 0;
    virtual void OnDownHP(int id, engine::Vec2 position) = 0;
    virtual void OnUpHP() = 0;
    virtual void OnDownSkill(int id, engine::Vec2 position) = 0;
    virtual void OnUpSkill() = 0;
};

/// One enemy's card in the book, with a picture to hold for each of its tooltips.
class BookItemEnemy : public engine::Behaviour {
public:
    struct HeldPicture {
        engine::Ref<engine::PressArea> press;
        engine::Ref<engine::Image> picture;
    };
    struct View {
        engine::Ref<engine::Text> name;
        engine::Ref<engine::Figure> monster;
        engine::Ref<engine::Image> lootbox;
        HeldPicture gift;
        HeldPicture health;
        HeldPicture skill;
    };

    explicit BookItemEnemy(View view) : _view(std::move(view)) {}

    /// `book`, which must outlive the card, is null for an enemy not yet reached: that one is only a shadow.
    void Show(const MonsterData& enemy, IBookEnemy* book);

    void OnCreate() override;

private:
    void Bind(engine::PressArea& press, void (IBookEnemy::*down)(int, engine::Vec2),
              void (IBookEnemy::*up)());

    View _view;
    IBookEnemy* _iBook = nullptr;
    int _id = 0;
};

BookItemEnemy& AddBookEnemyCard(engine::Node& list, int index);

}  // namespace Pawlind
