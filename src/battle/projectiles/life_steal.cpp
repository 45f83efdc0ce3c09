/*
 * Heals a beast with the damage that a bite has dealt. BulletVladSkill3 hits, picks a wounded
 * receiver and starts a BulletLifeSteal, which carries the amount there and adds it on arrival.
 * The two share no state after that: the second has its own record and looks its receiver up by
 * index.
 */
#include "battle/projectiles/life_steal.h"

#include "battle/common/big_integer_helper.h"
#include "battle/common/object_pool.h"
#include "battle/entities/beast_base.h"
#include "battle/manager/game_manager.h"
#include "battle/projectiles/targets.h"

namespace battle {
namespace {

constexpr float kLifeSpeed = 7;
constexpr float kLingerSeconds = 0.2f;

// How many times the damage dealt a receiver of so many stars gains.
float LifeFactor(int star) {
    // One star gives 240 / 100 = 2.4 times the damage, two stars give 4.
    return static_cast<float>(star * 160 + 80) / 100;
}

}  // namespace

void BulletVladSkill3::OnCollideOrExplode(EntityBase* touched) {
    if (touched) {
        const BigInt dealt = Hit(*touched, false, _bulletParam.hitOnFoot);
        if (dealt > 0) SendLife(*touched, dealt);
    }
    Release();
}

void BulletVladSkill3::SendLife(const EntityBase& source, const BigInt& dealt) const {
    const EntityBase* caster = Battle().GetEntity(_bulletParam.attackerInfo.attackerIndex);
    if (!caster) return;
    EntityBase* receiver = PickRandom(WoundedOf(caster->currentTeam, false));
    // Travel reads the star through AsBeast without testing it again, so anything but a beast has
    // to be turned away here.
    if (!receiver || !receiver->AsBeast()) return;

    const BulletParam param{.speed = kLifeSpeed,
                            .range = Distance(source.GetCenterWorldPos(), receiver->GetCenterWorldPos()),
                            .attackerInfo = _bulletParam.attackerInfo};
    auto* life = ObjectPool::GetPooledObject(*_settings.bulletLifeStealPref).Get<BulletLifeSteal>();
    life->Setup(caster->currentTeam, param, source, *receiver, dealt);
}

void BulletLifeSteal::Setup(Team team, const BulletParam& param, const EntityBase& source,
                            const EntityBase& receiver, const BigInt& dealt) {
    BulletBase::Setup(team, receiver.GetCenterWorldPos(), param);
    // Relies on the Setup above having put the node on the receiver, which makes the curve an
    // offset from it: a source at (2, 1) and a receiver at (5, 1) give a start of (-3, 0).
    const Curve curve = Curve::Between(source.GetCenterWorldPos() - Position(), receiver.GetCenterLocalPos());
    StartRoutine(Travel({curve, Flight::Duration(param.range, param.speed)}, receiver.curIndex, dealt));
}

engine::Routine BulletLifeSteal::Travel(Flight flight, int receiverIndex, BigInt dealt) {
    const Effect eff = ShowEffect(_settings.effPref, Position() + flight.Position());
    do {
        MoveEffect(eff, Position() + flight.Position(), flight.GetAngle(FromLeft()));
        co_await engine::NextFrame();
        // Moving the node along shifts the whole curve with the receiver. If that has died, the
        // node stays and the flight ends at its last place.
        Follow(receiverIndex);
        flight.Advance(engine::DeltaTime());
    } while (!flight.IsOver() && Position().y >= Battle().Field().landBottom);

    // Looked up again, as the receiver may have died on the way; the life is then lost.
    if (EntityBase* receiver = FindLiving(receiverIndex)) {
        receiver->AddHp(BigIntegerHelper::BigMultiplyFloat(dealt, LifeFactor(receiver->AsBeast()->curStar)));
    }
    co_await engine::Seconds(kLingerSeconds);
    Release();
}

}  // namespace battle
