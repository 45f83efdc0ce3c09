#pragma once

namespace Mosaro {

/// The day's turns, one of which is spent on each level that has not been begun. They are kept in the store.
class Turns {
public:
    Turns() = delete;

    static int GetTotalTurn();
    // The count stops at 0.
    static void AddTurn(int amount);
    // Sets the turns back to a day's worth, unless a level has been started today.
    static void RenewForNewDay();
    static void MarkPlayedToday();

    static int PurchasesToday();
    // In gems; it rises with each purchase of the day.
    static int Price();
    // Pays for a day's worth of turns. False when the gems do not suffice.
    static bool Buy();
};

}  // namespace Mosaro
