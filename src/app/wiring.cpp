#include "app/wiring.h"

#include "app/account_wiring.h"

namespace Pawlind {

void ConnectFolders() {
    ConnectAccount();
}

}  // namespace Pawlind
