#pragma once

#include <map>
#include <string>

#include "platform/big_int.h"

namespace drive {

// Everything that the player holds and can spend in any of the three game types, by its key in the store.
std::map<std::string, platform::BigInt> Balances();

}  // namespace drive
