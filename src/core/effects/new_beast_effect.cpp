/*
 * Showing starts with the lighting alone; ShowMergeObj swaps it for the other two parts, and
 * ShowRotate drops the merge part and leaves the lighting as it was.
 */
#include "core/effects/new_beast_effect.h"

namespace Pawlind {

void NewBeastEffect::OnShow() {
    _view.mergeObj->SetActive(false);
    _view.rotateObj->SetActive(false);
    _view.lighting->SetActive(true);
}

void NewBeastEffect::ShowMergeObj() {
    _view.mergeObj->SetActive(true);
    _view.rotateObj->SetActive(true);
    _view.lighting->SetActive(false);
}

void NewBeastEffect::ShowRotate() {
    _view.mergeObj->SetActive(false);
    _view.rotateObj->SetActive(true);
}

}  // namespace Pawlind
