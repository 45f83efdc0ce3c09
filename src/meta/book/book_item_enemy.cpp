/*
 * Draws an enemy's card and passes presses on its three pictures to the book, which owns the
 * tooltips. The handlers are connected once, in OnCreate, and whether they do anything depends on
 * _iBook, which SetEvent sets and ClearEvent clears. Paint takes the colours from the same
 * pointer, so a card that is dark is also one that does not answer.
 */
#include "meta/book/book_item_enemy.h"

#include "core/tables/character_tables.h"
#include "core/theme/palette.h"
#include "engine/figure/figure.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/scene/node.h"

namespace Pawlind {

engine::Vec2 BookItemEnemy::HeldPicture::Position() const {
    return press->GetNode().Position();
}

void BookItemEnemy::OnCreate() {
    _view.BtnGift.press->pressed.Connect(*this, &BookItemEnemy::OnClickDownGift);
    _view.BtnGift.press->released.Connect(*this, &BookItemEnemy::OnUpClickGift);
    _view.BtnHP.press->pressed.Connect(*this, &BookItemEnemy::OnClickDownHP);
    _view.BtnHP.press->released.Connect(*this, &BookItemEnemy::OnUpHP);
    _view.BtnSkill.press->pressed.Connect(*this, &BookItemEnemy::OnDownKill);
    _view.BtnSkill.press->released.Connect(*this, &BookItemEnemy::OnUpSkill);
}

void BookItemEnemy::Show(const MonsterData& enemy) const {
    _view.TxtName->SetText(enemy.Name);
    _view.AnimBoss->SetFigure(enemy.Skeleton.figure, enemy.Skeleton.skin);
    _view.AnimBoss->SetAnimation(0, "idle", true);
}

void BookItemEnemy::SetEvent(IBookEnemy& iBook, int id) {
    // The pointer has to be set before Paint, which reads it to choose between shadow and colour.
    _iBook = &iBook;
    _id = id;
    Paint();
}

void BookItemEnemy::ClearEvent() {
    // _id may keep its old value, since each handler checks _iBook before using it.
    _iBook = nullptr;
    Paint();
}

void BookItemEnemy::Paint() const {
    const bool shadow = _iBook == nullptr;
    const engine::Color color = shadow ? theme::kNight : theme::kWhite;
    _view.AnimBoss->SetSilhouette(shadow).SetColor(color);
    for (const auto& picture :
         {_view.ImgLootbox, _view.BtnGift.picture, _view.BtnHP.picture, _view.BtnSkill.picture})
        picture->SetSilhouette(shadow).SetColor(color);
}

void BookItemEnemy::OnClickDownGift() {
    // The position is read on each press rather than stored, as the list may have scrolled since
    // the last one.
    if (_iBook) _iBook->OnDownStats(_id, _view.BtnGift.Position());
}

void BookItemEnemy::OnUpClickGift() {
    if (_iBook) _iBook->OnUpStats();
}

void BookItemEnemy::OnClickDownHP() {
    if (_iBook) _iBook->OnDownHP(_id, _view.BtnHP.Position());
}

void BookItemEnemy::OnUpHP() {
    if (_iBook) _iBook->OnUpHP();
}

void BookItemEnemy::OnDownKill() {
    if (_iBook) _iBook->OnDownSkill(_id, _view.BtnSkill.Position());
}

void BookItemEnemy::OnUpSkill() {
    if (_iBook) _iBook->OnUpSkill();
}

}  // namespace Pawlind
