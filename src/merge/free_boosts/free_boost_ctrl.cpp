/*
 * Runs a free boost from offer to reward. A timer fills an empty slot and saves its deadline; a
 * tap on the slot opens the popup with a draw that is saved at once; OK grants it and may lead on
 * to a larger one for a video. The popup's handlers find their offer through _boostIndex and
 * _draw, so ShowPopup has to set both before an answer is handled. _offers points into the game's
 * boost table and keeps its entry after the button has gone, because the video's reward still
 * needs the kind.
 */
#include "merge/free_boosts/free_boost_ctrl.h"

#include <algorithm>

#include "core/ads/ads_manager.h"
#include "core/defs/config.h"
#include "core/defs/string_define.h"
#include "core/economy/utils.h"
#include "core/store/player_prefs_helper.h"
#include "core/tables/game_assets.h"
#include "engine/render/image.h"
#include "merge/board/game_manager.h"
#include "merge/boosts/boost_manager.h"
#include "merge/free_boosts/free_boost_tutorial.h"
#include "merge/merge_signals.h"
#include "merge/tutorial/lessons.h"
#include "platform/random.h"

namespace Pawlind {

using TimeUtil::TimeStampSecond;

namespace {

// How far into the past the end of a taken offer is put.
constexpr int kTakenSecondsAgo = 100;

int Rarity() {
    return platform::RandomInt(0, 100);
}

// The percent chance that taking an offer leads to a larger one.
int LargeOfferChance(FREEBOOST kind) {
    if (kind == FREEBOOST::WOOD_BOX) return 50;
    if (kind == FREEBOOST::SPAWN_LEVEL) return 20;
    return kind == FREEBOOST::SPAWN_TIME ? 30 : 0;
}

// Null when the table has nothing to offer but `other`.
const BoostFree* DrawOffer(const BoostFree* other) {
    const FreeBoostConfig& table = GameAssets::Instance().freeBoosts;
    // Offers are told apart by address, so the two slots never show the same table entry, though
    // two entries of one kind could appear together.
    const auto suits = [other](const BoostFree& offer) {
        return &offer != other && CanBeOffered(offer.FreeBoost);
    };
    // The loop below ends only on a suitable offer, so a table without one has to be caught first.
    // Drawing again, instead of picking from a filtered list, leaves the odds to GetRandomBoost.
    if (std::ranges::none_of(table.ListBoost, suits)) return nullptr;
    while (true) {
        if (const BoostFree& offer = table.GetRandomBoost(); suits(offer)) return &offer;
    }
}

}  // namespace

void FreeBoostCtrl::OnFirstFrame() {
    const FreeBoostPopup& popup = *_view.popup;
    popup.FreeButtons().ok->clicked.Connect(*this, &FreeBoostCtrl::OnClickOkFree);
    popup.FreeButtons().cancel->clicked.Connect(*this, &FreeBoostCtrl::OnClickCancelFree);
    popup.VideoButtons().ok->clicked.Connect(*this, &FreeBoostCtrl::OnClickOkAds);
    popup.VideoButtons().cancel->clicked.Connect(*this, &FreeBoostCtrl::OnClickCancelAds);

    _hasTutorial = PlayerPrefsHelper::GetInt(StringDefine::HAS_TUTORIAL_FREEBOOST) != 0;
    // The lesson's node is gone from here on. TeachIfDue tests _hasTutorial before it touches the
    // tutorial, and must keep doing so.
    if (_hasTutorial) _view.tutorial->GetNode().Destroy();
    for (int index = 1; index <= BoostFreeData::kSlots; ++index) {
        Slot(index).button->clicked.Connect(*this, [this, index] { ShowPopup(index); });
        Restore(index);
    }
}

void FreeBoostCtrl::Restore(int index) {
    const BoostFreeData data = BoostFreeData::Load(index);
    const BoostFree* offer = GameAssets::Instance().freeBoosts.GetBoost(data.id);
    // An empty slot has a timeup of 0 and stops here, as does an offer that was taken, whose
    // timeup Grant puts in the past.
    if (data.timeup <= TimeStampSecond() || !offer || !CanBeOffered(offer->FreeBoost)) return;
    Place(index, *offer);
    // The cap keeps the used time from going negative if the device's clock was set back. With a
    // life of 60 seconds and 20 left, the bar resumes at 40. SetTimeCount has to follow Place,
    // because SetLifeTime resets the count to 0.
    const auto left = std::min<std::int64_t>(data.timeup - TimeStampSecond(), offer->TimeFreeBoost);
    Slot(index).life->SetTimeCount(offer->TimeFreeBoost - static_cast<int>(left));
}

void FreeBoostCtrl::Place(int index, const BoostFree& offer) {
    const SlotView& slot = Slot(index);
    OfferIn(index) = &offer;
    slot.root->SetActive(true);
    slot.normal->SetPicture(offer.ImgNormal);
    slot.blink->SetPicture(offer.ImgDodad);
    slot.life->SetLifeTime(static_cast<float>(offer.TimeFreeBoost));
}

void FreeBoostCtrl::OnFrame() {
    // An open popup holds back both the lesson and the timer, so no new offer appears behind it.
    if (_view.popup->GetNode().IsActive()) return;
    TeachIfDue();
    _timeCount += engine::DeltaTime();
    if (_timeCount < Config::TIME_BONUS_BOOST) return;
    _timeCount = 0;
    MakeOffer();
}

void FreeBoostCtrl::MakeOffer() {
    // Slot 1 is filled first. When both are busy the turn is lost, and the next try comes after
    // another full TIME_BONUS_BOOST, since the timer has already been reset.
    const int index = Slot(1).root->IsActive() ? 2 : 1;
    if (Slot(index).root->IsActive()) return;
    const BoostFree* offer = DrawOffer(OfferIn(index == 1 ? 2 : 1));
    if (!offer) return;
    Place(index, *offer);
    // Value and remainTime are left at 0, which tells ShowPopup that nothing has been drawn for
    // this offer yet.
    BoostFreeData{.id = static_cast<int>(offer->FreeBoost),
                  .timeup = TimeStampSecond() + offer->TimeFreeBoost}
        .SaveData(index);
}

void FreeBoostCtrl::TeachIfDue() {
    const SlotView& slot = Slot(Slot(1).root->IsActive() ? 1 : 2);
    if (_hasTutorial || !slot.root->IsActive() || !Lessons::MayTeach(slot.button->GetNode())) return;
    // The flag is stored before the lesson starts, so a player who quits halfway is not taught
    // again.
    _hasTutorial = true;
    PlayerPrefsHelper::SetInt(StringDefine::HAS_TUTORIAL_FREEBOOST, 1);
    // The offer waits for as long as the lesson points at it.
    slot.life->AllowCountDown(false);
    _view.tutorial->Teach(*slot.button, slot.normal->Picture(), *_view.popup->FreeButtons().ok);
}

void FreeBoostCtrl::ShowPopup(int btnIndex) {
    const BoostFree* offer = OfferIn(btnIndex);
    if (!offer || !Slot(btnIndex).root->IsActive()) return;
    _boostIndex = btnIndex;
    Slot(btnIndex).life->AllowCountDown(false);

    // The first draw is kept, so that opening the offer again cannot better it.
    const FreeBoostDraw drawn =
        DrawFreeBoost(offer->FreeBoost, Rarity(), GameManager::Instance()->TotalDamage());
    _draw = BoostFreeData::Load(btnIndex);
    // Zero means not yet drawn. An offer first opened as 3 for 30 seconds stays that way, whatever
    // the new roll says. Loading the whole record also carries its deadline through the save.
    if (_draw.value.IsZero()) _draw.value = drawn.value;
    if (_draw.remainTime == 0) _draw.remainTime = drawn.seconds;
    _draw.SaveData(btnIndex);
    _view.popup->ShowOffer(*offer, _draw);
}

void FreeBoostCtrl::OnClickOkFree() {
    // A tap that arrives when the free answers are no longer shown is dropped, so one offer is not
    // granted twice.
    if (!_view.popup->FreeButtons().root->IsShown()) return;
    ReportQuest(DailyQuest::FreeBoost, Mission::ActiveFreeBoost);
    const bool lucky = Rarity() < LargeOfferChance(OfferIn(_boostIndex)->FreeBoost);
    // The small boost is granted below whether or not a larger one is offered, so declining the
    // video costs the player nothing.
    if (lucky && AdsManager::Instance()->IsLoaded(ADSTYPE::Rewarded)) {
        ShowLargeOffer();
    } else {
        _view.popup->GetNode().SetActive(false);
    }
    Grant();
    Slot(_boostIndex).root->SetActive(false);
}

void FreeBoostCtrl::Grant() {
    const FREEBOOST kind = OfferIn(_boostIndex)->FreeBoost;
    if (kind == FREEBOOST::WOOD_BOX) {
        BoostManager::OnBoostAddGem(_draw.value.ToInt());
    } else if (kind == FREEBOOST::SOUL) {
        BoostManager::OnBoostSoul(_draw.value);
    } else {
        BoostManager::Instance()->AddFreeBoost(kind, _draw.remainTime, _draw.value.ToInt());
        // Only timed boosts get an end time. It is saved with the record, apart from timeup, which
        // concerns the button alone.
        _draw.timeUpUse = TimeStampSecond() + _draw.remainTime;
    }
    // A past deadline keeps Restore from offering the slot again after a restart, while the record
    // still holds the boost's strength and end.
    _draw.timeup = TimeStampSecond() - kTakenSecondsAgo;
    _draw.SaveData(_boostIndex);
}

void FreeBoostCtrl::OnClickCancelFree() {
    _view.popup->GetNode().SetActive(false);
    Slot(_boostIndex).life->AllowCountDown(true);
}

void FreeBoostCtrl::ShowLargeOffer() {
    const BoostFree* offer = OfferIn(_boostIndex);
    // Kinds with a chance of 0 have no larger version to show.
    if (offer && LargeOfferChance(offer->FreeBoost) > 0) _view.popup->ShowLargeOffer(*offer, _draw);
}

void FreeBoostCtrl::OnClickOkAds() {
    _view.popup->GetNode().SetActive(false);
    // The reward hangs on the callback, not on the tap. GrantLarge reads _boostIndex and _draw
    // when it runs, so they must still describe this offer then.
    AdsManager::Instance()->ShowAds([this] { GrantLarge(); }, StringDefine::ADS_FREEBOOST);
    Slot(_boostIndex).root->SetActive(false);
}

void FreeBoostCtrl::GrantLarge() {
    const FREEBOOST kind = OfferIn(_boostIndex)->FreeBoost;
    if (kind == FREEBOOST::WOOD_BOX) {
        // The free grant has already paid this amount once, so the video doubles it: 3 gems drawn
        // become 6 in all.
        BoostManager::OnBoostAddGem(_draw.value.ToInt());
        return;
    }
    // The small boost of this kind was started by the free grant and has to stop before the larger
    // one replaces it. Of the timed kinds only SPAWN_LEVEL and SPAWN_TIME have a larger version,
    // so whatever is not levels is a percentage.
    BoostManager::Instance()->ForceStopBoostFree(kind, [&] {
        _draw.value =
            kind == FREEBOOST::SPAWN_LEVEL ? FreeBoostPopup::kLargeLevels : FreeBoostPopup::kLargePercent;
        _draw.remainTime = FreeBoostPopup::kLargeSeconds;
        Grant();
    });
}

}  // namespace Pawlind
