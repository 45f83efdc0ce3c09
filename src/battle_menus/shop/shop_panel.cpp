/*
 * Runs the shop page: it fills a list with the cards of one tab, takes presses on them, and shows
 * what came of a purchase. Refresh empties the list and, after a short delay, has the offers
 * fetched from ShopRules and turned into pooled cards by AddCard. A press goes to OnBuy, which
 * opens the fortune popup, buys at once or asks first. Buy leaves the decision to ShopRules::Buy
 * and hands the result to ShopOverlays. Events update the balances and redraw the medal packs.
 */
#include "battle_menus/shop/shop_panel.h"

#include "battle/common/helper.h"
#include "battle/common/object_pool.h"
#include "battle_menus/beasts/beast_growth.h"
#include "battle_menus/beasts/beast_info_home_panel.h"
#include "battle_menus/common/purse.h"
#include "battle_menus/dialogs/dialogs.h"
#include "battle_menus/reveal/panel_receive.h"
#include "battle_menus/shop/fortune_chest_panel.h"
#include "battle_menus/shop/shop_cards.h"
#include "battle_menus/shop/shop_rules.h"
#include "core/defs/enum_names.h"
#include "core/events/game_events.h"
#include "core/theme/controls.h"
#include "engine/render/text.h"
#include "engine/scene/node.h"
#include "engine/ui/scroll_view.h"

namespace battle {
namespace {

using Pawlind::EnumName;
using Pawlind::EventID;

constexpr float kTabDelay = 0.1f;

// A price in gems can always be pressed, and is refused afterwards.
bool LacksTickets(const ChestModel& offer) {
    return offer.currencyType == CurrencyType::Tile && !CanAfford(CurrencyType::Tile, offer.price);
}

// Whether a card's buy button may be pressed. The tab lets the sweep tickets be pressed at any balance.
bool CanPress(const ChestModel& offer, bool anyBalance = false) {
    return ShopRules::InStock(offer) && ShopRules::GrantsSomething(offer) &&
           (anyBalance || !LacksTickets(offer));
}

bool IsPack(const ChestModel& offer) {
    return BeastOfPack(ItemKind(offer)).has_value();
}

// AddCard counts on packs getting the ShopItemView card, since it asks that card for its icon
// button. Sweep tickets share the plain chest card.
engine::Template CardFor(const ChestModel& offer) {
    if (IsPack(offer)) return ShopItemView::Pref();
    return ChestKind(offer) == ChestType::Fortune ? ChestItemView::FortunePref() : ChestItemView::Pref();
}

}  // namespace

void ShopOverlays::Offer(const ChestModel& offer, std::function<void()> buy) const {
    buyDialog->Offer("Buy " + offer.name, "Do you want to buy this offer ?", offer.price, offer.currencyType,
                     std::move(buy));
}

// NothingToGain shows nothing, and neither does a bought sweep ticket, which leaves both rewards
// and summoned empty.
void ShopOverlays::Report(const ShopRules::Purchase& purchase) const {
    if (purchase.outcome == ShopRules::Outcome::OutOfStock)
        confirmDialog->Show("Out Of Stock", "Out of stock today");
    if (purchase.outcome == ShopRules::Outcome::OutOfMoney) confirmDialog->ShowOutOfGem();
    if (!purchase.rewards.empty()) panelReceive2->Init(purchase.rewards);
    if (purchase.summoned) ShowBeastInfo(*purchase.summoned, {*purchase.summoned});
}

void ShopOverlays::ShowBeastInfo(BeastId beastId, const std::vector<BeastId>& among) const {
    const auto list = std::make_shared<BeastTeam>();
    const BeastRecord shown = BeastGrowth::OwnedOrBlank(beastId);
    // The list gets the record already fetched for the beast shown, not a second lookup. That
    // beast is not added by itself, so `among` should contain beastId.
    for (const BeastId id : among) list->push_back(id == beastId ? shown : BeastGrowth::OwnedOrBlank(id));
    beastInfoHomePanel->Init(nullptr, shown, list, EnableType::InTeamEditTeam);
}

void ShopPanel::OnCreate() {
    auto& events = Pawlind::Events();
    events.Register(EventID::OnUpDateMoney, *this, [this] { GemChange(); });
    events.Register(EventID::TileTicketChange, *this, [this] { TileTicketChange(); });
    events.Register(EventID::BeastLvlUp, *this, [this] { BeastLvlUp(); });
    events.Register(EventID::BeastEvolve, *this, [this](const std::any& beast) {
        // The event must carry an int; std::any_cast throws on another type, the enum included.
        BeastEvolve(static_cast<BeastId>(std::any_cast<int>(beast)));
    });
}

void ShopPanel::OnShow() {
    GemChange();
    TileTicketChange();
    _view.fortuneChestPanel->OnClose();
    Refresh(true);
}

void ShopPanel::Close() {
    GetNode().SetActive(false);
    closed.Emit();
}

void ShopPanel::GemChange() const {
    _view.curGemTxt->SetText(Helper::FormatNumber(Helper::GetMoney(CurrencyType::Gem)));
}

void ShopPanel::TileTicketChange() const {
    _view.curCarrotTxt->SetText(Helper::FormatNumber(Helper::GetMoney(CurrencyType::Tile)));
}

void ShopPanel::Refresh(bool chest) {
    _view.tabs->Select(chest ? 0 : 1);
    // Forgotten before the cards go back to the pool, where the button could be reused for another
    // offer.
    premeiumChestBtn = nullptr;
    ObjectPool::ReleaseChildren(_view.list->Content());
    _onChestScrollView = chest;
    // Stops a build that is still waiting: two quick tab changes would otherwise put the cards of
    // both tabs in the list.
    _dayRoutine.Stop();
    _dayRoutine = After(kTabDelay, [this, chest] { chest ? RefreshChest() : RefreshItem(); });
}

void ShopPanel::RefreshChest() {
    BuildTab(ShopRules::ChestOffers());
}

void ShopPanel::RefreshItem() {
    BuildTab(ShopRules::ItemOffers());
}

void ShopPanel::BuildTab(const std::vector<ChestModel>& offers) {
    for (const ChestModel& offer : offers) AddCard(offer);
    // This also lays the cards out, so that the tutorial finds its button in place.
    _view.list->SetNormalizedPosition(1);
}

void ShopPanel::AddCard(const ChestModel& offer) {
    engine::Node& node = ObjectPool::GetPooledObject(CardFor(offer), _view.list->Content());
    node.SetName(std::string(_onChestScrollView ? EnumName(ChestKind(offer)) : EnumName(ItemKind(offer))));
    ShopCard& card = *node.Get<ShopCard>();
    card.SetUp(offer);

    Pawlind::UIButton& buy = card.BuyButton();
    buy.SetInteractable(CanPress(offer, ItemKind(offer) == ShopItemType::SweepTicket));
    // A pooled card may still carry the handler of its last use, and one press would then buy
    // twice.
    buy.clicked.Clear();
    buy.clicked.Connect(*this, [this, &card] { OnBuy(card); });
    if (ChestKind(offer) == ChestType::Premium) premeiumChestBtn = buy;

    if (const auto beast = BeastOfPack(ItemKind(offer))) {
        auto& iconClicked = node.Get<ShopItemView>()->IconButton().clicked;
        iconClicked.Clear();
        iconClicked.Connect(*this, [this, id = *beast] { _view.overlays.ShowBeastInfo(id, {id}); });
    }
}

std::vector<ShopCard*> ShopPanel::Cards() const {
    return _view.list->Content().GetAllInChildren<ShopCard>();
}

// Goes to OnBuy even if the button is disabled. Until the delayed build has run, the new tab has
// no cards to find.
void ShopPanel::TutorialBuy(int child) {
    const std::vector<ShopCard*> cards = Cards();
    if (child >= 0 && child < std::ssize(cards)) OnBuy(*cards[child]);
}

// Only a paid gem offer in stock is asked about first. An offer out of stock goes to Buy so that
// Report can show the refusal.
void ShopPanel::OnBuy(ShopCard& card) {
    const ChestModel& offer = card.Model();
    if (ChestKind(offer) == ChestType::Fortune) {
        _view.fortuneChestPanel->GetNode().SetActive(true);
    } else if (offer.freeAmount > 0 || !ShopRules::InStock(offer) ||
               offer.currencyType == CurrencyType::Tile) {
        Buy(card);
    } else {
        // The card may be gone from the list by the time the player agrees, so the reference and
        // IsLive are tested then.
        _view.overlays.Offer(offer, engine::Owned(*this, [this, chosen = engine::Ref<ShopCard>(card)] {
                                 if (chosen && chosen->IsLive()) Buy(*chosen);
                             }));
    }
}

void ShopPanel::Buy(ShopCard& card) const {
    // A copy, because ShopRules::Buy writes the new counts into it; SetUp then puts them on the
    // card.
    ChestModel offer = card.Model();
    _view.overlays.Report(ShopRules::Buy(offer));
    card.SetUp(offer);
    if (!CanPress(offer)) card.BuyButton().SetInteractable(false);
    if (IsPack(offer)) DisableDearPacks();
}

// A purchase lowers the balance for the other packs too: with 100 tickets and two packs at 60,
// buying one leaves 40, and both buttons go off. Nothing here switches a button on again.
void ShopPanel::DisableDearPacks(const ShopCard* spared) const {
    for (const ShopCard* card : Cards()) {
        const ChestModel& offer = card->Model();
        if (card != spared && IsPack(offer) && !CanAfford(offer.currencyType, offer.price))
            card->BuyButton().SetInteractable(false);
    }
}

void ShopPanel::BeastEvolve(BeastId beastId) const {
    if (!IsLive() || _onChestScrollView) return;
    for (ShopCard* card : Cards()) {
        // Items that are no pack give nullopt, which differs from every beast, so they are
        // skipped.
        if (BeastOfPack(ItemKind(card->Model())) != beastId) continue;
        card->SetUp(card->Model());
        DisableDearPacks(card);
    }
}

}  // namespace battle
