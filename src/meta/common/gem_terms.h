#pragma once

namespace Pawlind {

/// What the screens round the board charge and pay in gems, where no table of goods says it.
struct GemTerms {
    struct Prices {
        int boardBoost = 0;
        int medalDeal = 0;
        int boostDeal = 0;
        int starShopRefresh = 0;
        int doubleAscend = 0;
    };
    struct Rewards {
        int quest = 0;
        int allQuests = 0;
        /// For a mission's first milestone; the second pays twice this, and so on.
        int milestone = 0;
        int feedback = 0;
    };

    Prices prices;
    Rewards rewards;

    /// The first call reads and checks the table, and throws an AssetError for a faulty one.
    static const GemTerms& Instance();
};

bool HasGems(int price);
/// Takes the price, which the quests hear of, if the player has that many gems at this moment.
[[nodiscard]] bool SpendGems(int price);

}  // namespace Pawlind
