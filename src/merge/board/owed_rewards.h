#pragma once

#include <optional>

#include "platform/big_int.h"

/// Rewards that the board's popups have shown and not paid yet. They wait in the store, so that closing
/// the game or a crash with a popup up loses nothing, and paying one takes it out in the same step.
namespace Pawlind::OwedRewards {

/// Of the welcome-back popup.
struct Offline {
    double seconds = 0;
    platform::BigInt soul;
};

/// Nothing when the store holds none, or nothing that can be believed: soul without a second away.
Offline StoredOffline();
/// Adds to what is owed, and returns all of it.
Offline OweOffline(double seconds, const platform::BigInt& soul);
/// What is owed, which is no longer.
platform::BigInt TakeOffline();

/// Of the new-cat popup: the cat, and how many levels it rose above the best before it.
struct NewCat {
    int cat = 0;
    int levels = 1;
};

/// Only a cat that is the best there has been, or below it, and a rise that fits under it.
std::optional<NewCat> StoredNewCat();
void OweNewCat(NewCat owed);
void ForgetNewCat();

}  // namespace Pawlind::OwedRewards
