/*
 * Plays one gift drop: SetData places the effect, starts its clip and runs Drop, which spawns the
 * cat after 1.2 seconds and gives the effect back through the SetEvent action at 1.7.
 */
#include "merge/effects/gift_beast_fx.h"

#include "engine/motion/animator.h"
#include "merge/board/game_manager.h"

namespace Pawlind {

void GiftBeastFX::SetData(int slot, int id, engine::Vec2 endpos) {
    _slot = slot;
    _id = id;
    GetNode().SetPosition(endpos + engine::Vec2{0, 0.3F});
    _animator->Play(kState);
    StartRoutine(Drop());
}

engine::Routine GiftBeastFX::Drop() {
    co_await engine::Seconds(kLandSeconds);
    ShowBeast();
    co_await engine::Seconds(kFadeSeconds);
    TakeToPool();
}

void GiftBeastFX::ShowBeast() const {
    GameManager::Instance()->SpawnBeastAtSlot(_id, _slot);
}

void GiftBeastFX::TakeToPool() {
    if (_takeToPool) _takeToPool(*this);
}

}  // namespace Pawlind
