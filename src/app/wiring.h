#pragma once

namespace Pawlind {

// Connects the signals by which lower folders call higher ones.
void ConnectFolders();

}  // namespace Pawlind
