#include "app/wiring.h"

#include "account/core_hooks.h"

namespace Pawlind {

void ConnectFolders() {
    account::FillCoreHooks();
}

}  // namespace Pawlind
