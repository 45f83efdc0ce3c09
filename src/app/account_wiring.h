#pragma once

namespace Pawlind {

// Gives core its way to the account client, and the account screens their toast.
void ConnectAccount();

}  // namespace Pawlind
