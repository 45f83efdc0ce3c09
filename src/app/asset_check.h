#pragma once

namespace Pawlind {

// Finds a damaged installation before a window opens or the data folder is touched: throws AssetError
// for the first packaged file that is missing, cut short or not of its kind, and for the first
// wrong entry of a table. No game may be running.
void CheckAssets();

}  // namespace Pawlind
