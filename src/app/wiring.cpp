#include "app/wiring.h"

namespace Pawlind {

void ConnectFolders() {}

}  // namespace Pawlind
