#include "merge/free_boosts/button_boost.h"

#include "engine/render/image.h"
#include "merge/free_boosts/boost_free_data.h"
#include "merge/tutorial/lessons.h"

namespace Pawlind {

void ButtonBoost::SetLifeTime(float time) {
    _lifeTime = time;
    _timeCount = 0;
    _allowCountDown = true;
    _stopTutorial = false;
    _view.lifeTimeImage->SetFillAmount(1);
    _view.hand->SetActive(false);
}

void ButtonBoost::OnCreate() {
    _view.button->clicked.Connect(*this, [this] {
        _stopTutorial = true;
        _view.hand->SetActive(false);
    });
}

void ButtonBoost::OnFrame() {
    if (!_allowCountDown) return;
    _timeCount += engine::DeltaTime();
    if (_timeCount >= _lifeTime) {
        GetNode().Parent()->SetActive(false);
        BoostFreeData::Clear(_id);
        return;
    }
    _view.lifeTimeImage->SetFillAmount(1 - _timeCount / _lifeTime);
    // While a lesson points at another control, a second hand would send the player two ways at once.
    if (!_stopTutorial) _view.hand->SetActive(_timeCount >= _lifeTime / 3 && !Lessons::IsRunning());
}

}  // namespace Pawlind
