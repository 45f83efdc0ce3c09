#pragma once

#include <string>
#include <vector>

#include "battle/data/enums.h"
#include "platform/big_int.h"

// Plain rows passed between the battle, its rules and its menus. An icon is the name of a picture.
namespace battle {

using platform::BigInt;

/// A reward as a table lists it.
struct RewardData {
    RewardType rewardType = RewardType::None;
    int amount = 0;
};

/// A reward as it is shown and granted.
struct RewardModel {
    RewardType rewardType = RewardType::None;
    BigInt amount;

    bool operator==(const RewardModel&) const = default;
};

/// The best result of a stage. Only the stage map's display copies fill in the last four fields.
struct StageModel {
    int stage = 0;
    int numStar = 0;
    bool onSweep = false;
    bool onBattle = false;
    std::string soul;
    std::string gem;
};

/// A chest of the battle shop.
struct ChestData {
    ChestType chestType = ChestType::None;
    CurrencyType currencyType = CurrencyType::None;
    std::string icon;
    int amount = 0;
    std::string name;
    std::string des;
    int price = 0;
    int maxStock = 0;
    std::string days;
    int quantity = 0;
};

/// The state of one card of the battle shop.
struct ChestModel : ChestData {
    int typeInt = 0;  // A ChestType, or 8 + a ShopItemType.
    int curStock = 0;
    int buyAmount = 0;
    int useAmount = 0;
    int freeAmount = 0;
    std::vector<BeastId> beastIds;
};

/// An item of the battle shop.
struct ShopItemData {
    ShopItemType shopItemType = ShopItemType::None;
    CurrencyType currencyType = CurrencyType::None;
    std::string icon;
    int amount = 0;
    std::string name;
    std::string des;
    int price = 0;
    int maxStock = 0;
};

using ShopItemModel = ShopItemData;

/// A team buff: whom it aims at, what it changes and by how many percent.
struct TeamBuffModel {
    Element buffForElement = Element::None;
    BeastClass buffForClass = BeastClass::None;
    TeamBuff teamBuff = TeamBuff::None;
    float value = 0;

    bool operator==(const TeamBuffModel&) const = default;
};

/// A fixed member of a test battle.
struct MonsterData {
    BeastId beastId = BeastId::Atlantus;
    int level = 0;
    int star = 0;
    int laneIndex = -1;
};

}  // namespace battle
