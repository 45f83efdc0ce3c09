#include "merge/effects/gift_beast_fx.h"

#include "engine/motion/animator.h"
#include "merge/board/game_manager.h"

namespace Pawlind {

void GiftBeastFX::SetData(int slot, int id, engine::Vec2 endpos) {
    GetNode().SetPosition(endpos + engine::Vec2{0, 0.3F});
    _animator->Play(kState);
    StartRoutine(Drop(slot, id));
}

engine::Routine GiftBeastFX::Drop(int slot, int id) {
    co_await engine::Seconds(kLandSeconds);
    GameManager::Instance()->SpawnBeastAtSlot(id, slot);
    co_await engine::Seconds(kFadeSeconds);
    if (_takeToPool) _takeToPool(*this);
}

}  // namespace Pawlind
