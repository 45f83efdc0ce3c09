#include "meta/book/book_item_enemy.h"

#include "core/tables/character_tables.h"
#include "core/theme/palette.h"
#include "engine/figure/figure.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/scene/node.h"

namespace Pawlind {

void BookItemEnemy::OnCreate() {
    Bind(*_view.gift.press, &IBookEnemy::OnDownStats, &IBookEnemy::OnUpStats);
    Bind(*_view.health.press, &IBookEnemy::OnDownHP, &IBookEnemy::OnUpHP);
    Bind(*_view.skill.press, &IBookEnemy::OnDownSkill, &IBookEnemy::OnUpSkill);
}

void BookItemEnemy::Bind(engine::PressArea& press, void (IBookEnemy::*down)(int, engine::Vec2),
                         void (IBookEnemy::*up)()) {
    press.pressed.Connect(*this, [this, &press, down] {
        if (_iBook) (_iBook->*down)(_id, press.GetNode().Position());
    });
    press.released.Connect(*this, [this, up] {
        if (_iBook) (_iBook->*up)();
    });
}

void BookItemEnemy::Show(const MonsterData& enemy, IBookEnemy* book) {
    _iBook = book;
    _id = enemy.ID;
    const bool shadow = book == nullptr;
    const engine::Color color = shadow ? theme::kNight : theme::kWhite;
    _view.name->SetText(enemy.Name);
    _view.monster->SetFigure(enemy.Skeleton.figure, enemy.Skeleton.skin)
        .SetSilhouette(shadow)
        .SetColor(color);
    _view.monster->SetAnimation(0, "idle", true);
    for (const auto& picture : {_view.lootbox, _view.gift.picture, _view.health.picture, _view.skill.picture})
        picture->SetSilhouette(shadow).SetColor(color);
}

}  // namespace Pawlind
