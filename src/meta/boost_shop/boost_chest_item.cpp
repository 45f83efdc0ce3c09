/*
 * Uses up one stored boost at a press: it starts the boost, tells the player, and has the
 * BoostScreen above it change the stock by -1. The card keeps no count of its own.
 */
#include "meta/boost_shop/boost_chest_item.h"

#include "merge/hud/ui_manager.h"
#include "meta/boost_shop/boost_sales.h"
#include "meta/boost_shop/boost_screen.h"
#include "platform/format.h"

namespace Pawlind {

void BoostChestItem::OnCreate() {
    _btnUse->clicked.Connect(*this, &BoostChestItem::Use);
}

void BoostChestItem::SetInfo(int amount) const {
    GetNode().SetActive(amount > 0);
    _btnUse->SetLabel(platform::Format("Use\n({0})", amount));
}

void BoostChestItem::Use() {
    BoostSales::StartShortBoost(_currentBoost);
    Notify("Use Success " + BoostSales::NameOf(_currentBoost));
    GetNode().GetInParents<BoostScreen>()->UpdateBoostChest(_currentBoost, -1);
}

}  // namespace Pawlind
