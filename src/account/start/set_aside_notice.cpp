#include "account/start/set_aside_notice.h"

#include <utility>

#include "core/screens/sorting_orders.h"
#include "core/theme/theme.h"
#include "engine/scene/per_game.h"

namespace account {
namespace {

using namespace Pawlind::theme;

struct SetAsideAccounts {
    std::string keptAs;
};

// The file's name on a line of its own, so that a long folder cannot break it in two.
std::string OnTwoLines(const std::string& file) {
    const std::size_t slash = file.rfind('/');
    if (slash == std::string::npos || slash == 0) return file;
    return file.substr(0, slash + 1) + "\n" + file.substr(slash + 1);
}

}  // namespace

void NoteAccountsSetAside(const std::string& keptAs) {
    engine::PerGame<SetAsideAccounts>().keptAs = keptAs;
}

void BuildSetAsideNotice(Node& canvas) {
    const std::string keptAs = std::exchange(engine::PerGame<SetAsideAccounts>().keptAs, {});
    if (keptAs.empty()) return;
    const Popup popup = AddPopup(canvas, "accounts_kept",
                                 {.size = {960, 860}, .title = "Notice", .color = Sky, .closeButton = false});
    popup.root.SetSortingOrder(Pawlind::kDialogOrder);
    AddLabel(popup.panel, "message", {0, 150},
             "The accounts file could not be used, so a new one was made. Your old accounts are kept in:",
             {.style = Heading, .size = {840, 200}});
    Node& well = AddWell(popup.panel, "file", {0, -60}, {860, 170});
    AddLabel(well, "path", {}, OnTwoLines(keptAs), {.size = {800, 140}}).SetRichText(false);
    auto& ok = AddButton(popup.panel, "ok", {0, -265}, {.label = "OK"});
    Node& root = popup.root;
    ok.clicked.Connect(root, [&root] { root.SetActive(false); });
}

}  // namespace account
