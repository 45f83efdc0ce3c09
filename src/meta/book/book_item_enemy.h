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

        engine::Vec2 Position() const;
    };
    struct View {
        engine::Ref<engine::Text> TxtName;
        engine::Ref<engine::Figure> AnimBoss;
        engine::Ref<engine::Image> ImgLootbox;
        HeldPicture BtnGift;
        HeldPicture BtnHP;
        HeldPicture BtnSkill;
    };

    explicit BookItemEnemy(View view) : _view(std::move(view)) {}

    void Show(const MonsterData& enemy) const;
    /// Colours the card and has its pictures answer. `iBook` must outlive it.
    void SetEvent(IBookEnemy& iBook, int id);
    /// An enemy not yet reached is only a shadow, and tells nothing.
    void ClearEvent();

    void OnCreate() override;

private:
    void Paint() const;
    void OnClickDownGift();
    void OnUpClickGift();
    void OnClickDownHP();
    void OnUpHP();
    void OnDownKill();
    void OnUpSkill();

    View _view;
    IBookEnemy* _iBook = nullptr;
    int _id = 0;
};

BookItemEnemy& AddBookEnemyCard(engine::Node& list, int index);

}  // namespace Pawlind
