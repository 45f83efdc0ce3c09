#pragma once

#include "merge/board/beast_item.h"

namespace Pawlind {

/// A cell of the merge area, whose cat idles and which lights up while an equal cat is dragged.
class BeastTraining : public BeastItem {
public:
    BeastTraining(View view, engine::Ref<engine::Node> suggestion, int index)
        : BeastItem(std::move(view), BoardRules::Row::Merge, index), ObjSuggestMerge(std::move(suggestion)) {}

    void SpawnBeast(const BeastData& cat) override;
    void OnActiveSuggestMerge(bool active) override { ObjSuggestMerge->SetActive(active); }

    void OnCreate() override { StartRoutine(Idle()); }

private:
    void ShowTipUnlock() const override;
    engine::Routine Idle();

    engine::Ref<engine::Node> ObjSuggestMerge;
};

}  // namespace Pawlind
