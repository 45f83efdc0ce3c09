#pragma once

namespace Pawlind {

// The game-wide events of the event dispatcher. A comment gives the parameter of those that carry one.
enum class EventID {
    None,
    OnReadyAds,
    OnUpDateMoney,      // int, the new gem balance; or nothing
    OnBoostDPS,         // int, the damage multiplier
    OnBeastBattleMove,  // bool
    OnUpdateAutoMergeMedal,
    OnUpdateLevelMerge,  // int, the merge step
    OnCompleteTutorialStep2,
    OnBoostDpsFree,  // int, the damage multiplier
    OnTimeJump,      // int, the seconds jumped
    OnAscend,
    OnTutDoneMergeLv2,
    OnTutDoneMergeLv3,
    OnDeactiveHand,
    OnDoneTutMap,
    OnVipPointChange,
    OnPurchaseSuccess,
    OnUpdateTileTurn,
    OnConfirmEditTeam,
    EndGameCrush,
    BackToMap,
    GemChange,
    SweepChange,       // int, the new count
    TileTicketChange,  // int, the new count
    PlayAmountChange,  // int, the new count
    SoulChange,
    OnSkill03,
    BeastEvolve,  // int, the beast
    BeastLvlUp,
    OnClickBattleAtMain,
    OnClickReceiveShopTut,
    EndOnClickReceiveShopTut,
    BackToMonsterList,
    BackFromMap,
};

}  // namespace Pawlind
