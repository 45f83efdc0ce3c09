#include "core/screens/screen_manager.h"
#include "engine/ui/scroll_view.h"
#include "merge/saved_board.h"

namespace Pawlind {
namespace {

engine::Rect OnCanvas(const engine::Node& node) {
    return node.ToScene().Bounds(node.LocalRect());
}

// Where the rows of a list can be: all of a scrolling list's window, or the rows of a fixed one.
engine::Rect RowsOf(const engine::Node& list) {
    if (list.Get<engine::ScrollView>()) return OnCanvas(list);
    engine::Rect rows = OnCanvas(list.Child(0));
    for (const engine::Node* row : list.Children()) rows = rows.Union(OnCanvas(*row));
    return rows;
}

struct Confirmation {
    SCREEN screen;
    const char* root;
    const char* button;
    const char* list;
};

class ToastTest : public SavedBoardTest {
protected:
    // Steps until the toast begins to show, for a second at most.
    void AwaitToast(const engine::Node& strip) {
        for (int left = 60; strip.Alpha() == 0; --left) {
            ASSERT_GT(left, 0) << "no toast";
            game.Step();
        }
    }
};

// The toast that confirms a purchase or a claim covers no row of the list where it was made, from the moment
// it shows until it has faded.
TEST_F(ToastTest, AConfirmationCoversNoneOfTheListItSpeaksOf) {
    Open({{"MoneyGems", "1000"},
          {"MoneyCoins", "1000000000"},
          {"BeastBattleIndex2", "4"},
          {"VIP_POINT", "120"}});
    const engine::Node& strip = *engine::Scenes().Find("Main")->Canvas().Find("notify")->Find("strip");
    for (const auto& [screen, root, button, list] :
         std::vector<Confirmation>{{SCREEN::UPGRADE, "upgrades", "spawn_time/buy", "rows"},
                                   {SCREEN::BOOST, "boost_shop", "boost18/buy", "list"},
                                   {SCREEN::SHOP_SOUL, "soul_shop", "stack/buy", "offers"},
                                   {SCREEN::IAP, "gem_shop", "gem_pack_1/buy", "offers"},
                                   {SCREEN::VIP, "vip_club", "tier1/reward/pulse/claim", "tier1"}}) {
        ScreenManager::Instance()->ActiveScreen(screen);
        game.Wait(0.4);
        const engine::Rect rows = RowsOf(*ScreenManager::Instance()->GetNode().Find(root)->Find(list));
        game.Tap(button);
        AwaitToast(strip);
        const std::string toast = drive::Screen().TextsOf("toast").at(0);
        bool covers = false;
        for (; strip.Alpha() > 0; game.Step()) covers = covers || OnCanvas(strip).Overlaps(rows);
        EXPECT_FALSE(covers) << root << ": " << toast;
        ScreenManager::Instance()->DeActiveScreen(screen);
        game.Wait(0.4);
    }
}

}  // namespace
}  // namespace Pawlind
