#pragma once

#include <string>

/// What the collection book lists, and at what price.
namespace Pawlind::BookRules {

enum class CatState { Buyable, Seen, Unknown };

/// How far the player has come, as ids within the tables.
struct Progress {
    int spawnCat = 0;
    int shopCat = 0;
    int highestCat = 0;
    int reachedEnemy = 0;

    static Progress Load();

    /// Both lists end with the first entry that is still unknown.
    int CatRows() const;
    int EnemyRows() const;
    CatState StateOf(int catId) const;
    /// In gems; 0 for a cat that is not for sale.
    int PriceOf(int catId) const;
    /// Where the cat list opens, from 0 at its bottom to 1 at its top.
    float CatScroll() const;
};

std::string SkillText(int enemyId);

}  // namespace Pawlind::BookRules
