#include "app/wiring.h"

#include "account/account_signals.h"
#include "account/core_hooks.h"
#include "merge/hud/ui_manager.h"

namespace Pawlind {

void ConnectFolders() {
    account::FillCoreHooks();
    account::Signals().hudNoticeRequested.Connect([](const std::string& text) {
        if (UIManager* hud = UIManager::Instance()) hud->ShowNotify(text);
    });
}

}  // namespace Pawlind
