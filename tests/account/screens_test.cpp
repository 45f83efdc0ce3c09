/*
 * Tests the account's screens by tapping and waiting as a player would, and then reading the
 * toasts, balances and opened pages. The AccountScreens tests use the stub backend and a browser
 * that records addresses. The PageOpener tests run the whole game through a Driver, with a script
 * in place of the desktop's opener, because the texts they check depend on how that program ends.
 * The AccountRules tests call plain functions and need no engine.
 */
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include "account/account_fixture.h"
#include "account/link_text/underlined_link_text.h"
#include "account/toast/common_tips.h"
#include "account/web_shop/shop_rules.h"
#include "account/web_shop/web_shop_layout.h"
#include "account/window/ui_window_account.h"
#include "core/economy/utils.h"
#include "core/theme/theme.h"
#include "drive/driver.h"
#include "drive/login.h"
#include "drive/sample_save.h"
#include "drive/screen.h"
#include "engine/scene/scene_manager.h"
#include "platform/browser.h"
#include "platform/files.h"

namespace account {
namespace {

using engine::Node;

class AccountScreens : public AccountTest {
protected:
    static Node& Named(std::string_view name) { return *Canvas().Find(name); }
    // The centre is converted from the node's own coordinates to the scene's, so nested and scaled
    // nodes are hit as well. The half second lets the screen respond before the next check.
    void TapOn(const Node& node) {
        Tap(node.ToScene().Apply(node.LocalRect().Centre()));
        StepSeconds(0.5f);
    }
    const std::vector<std::string>& Opened() { return host.GetBrowser().Recorded(); }
};

TEST(AccountRules, EmailAddresses) {
    // One dot after the @ with a character on each side of it is enough: a@..c passes on its
    // second dot, while a@.c has nothing between the @ and its only dot.
    for (const char* good : {"a@b.c", "a.b+c@d.e.f", "a@..c"}) {
        EXPECT_TRUE(UIWindowAccount::CheckUserData(good)) << good;
    }
    for (const char* bad : {"", "a@b", "a.b@c", "@b.c", "a@.c", "a@b.", "a@@b.c", "a b@c.d"}) {
        EXPECT_FALSE(UIWindowAccount::CheckUserData(bad)) << bad;
    }
}

TEST(AccountRules, ArticleTexts) {
    EXPECT_EQ(AmountText("1234567.5"), "1,234,568");
    EXPECT_EQ(AmountText("100"), "100");
    EXPECT_EQ(PriceText(499), "$4.99");
    EXPECT_EQ(ArticlePicture("gem_1.png"), "shopIcon/gem_1");
    // The name becomes part of an asset path, so one that could lead out of the picture folder
    // gives no picture at all.
    for (const char* path : {"../icons/gem.png", "/etc/passwd", "a\\b", "..", ""}) {
        EXPECT_EQ(ArticlePicture(path), "") << path;
    }
}

TEST_F(AccountScreens, TheAgreementLinksOpenWebPagesOnly) {
    backend.Answer("//api/getconfig", R"({"code":200,"privacypolicy":"file:///etc/passwd"})");
    Player().GetConfigInfo();
    BuildAccountWindow(Canvas()).OpenPanel();
    Settle();
    // Every link is tapped, yet only one page opens: the address set for the privacy policy is a
    // file and not a web page, which leaves the terms of use.
    for (const Node* segment : Named("agreement").Children()) TapOn(segment->Child(0));
    EXPECT_EQ(Opened(), std::vector{backend.Url() + "/terms_of_use.html"});
}

TEST_F(AccountScreens, ALinkGetsOneSegmentALineAtItsFirstOccurrence) {
    auto& text = Pawlind::theme::AddLabel(Canvas(), "text", {}, "", {.size = {1000, 300}});
    auto& links = text.GetNode().Add<Quenlo::UnderlinedLinkText>(
        Quenlo::UnderlinedLinkText::Settings{.keywordColor = {1, 0, 0}});
    std::vector<int> clicked;
    links.InitText("fresh salmon, fresh salmon", [&](int kind) { clicked.push_back(kind); },
                   {{"absent", 3}, {"fresh salmon", 5}});
    EXPECT_EQ(text.GetText(), "<color=#FF0000>fresh salmon</color>, <color=#FF0000>fresh salmon</color>");
    EXPECT_EQ(text.GetNode().ChildCount(), 1);

    // At a width of 170 the linked words wrap, so the one link needs two segments. A tap on either
    // reports the same kind, 5.
    text.GetNode().SetSize({170, 300});
    Step(2);
    for (const Node* segment : text.GetNode().Children()) TapOn(segment->Child(0));
    EXPECT_EQ(clicked, (std::vector{5, 5}));
}

TEST_F(AccountScreens, AToastIsNotRestartedByItsOwnText) {
    ShowToast("one");
    StepSeconds(2);
    ShowToast("one");
    // The toast is gone 2.6 seconds after the first call. Had the second call restarted it, it
    // would be only 0.6 seconds old and still up.
    StepSeconds(0.6f);
    EXPECT_EQ(Toast(), "");
    ShowToast("one");
    StepSeconds(2);
    ShowToast("two");
    // A different text does start afresh: 4 seconds after "one" was shown, "two" is 2 seconds old
    // and still up.
    StepSeconds(2);
    EXPECT_EQ(Toast(), "two");
}

TEST_F(AccountScreens, AToastGoesWithTheSceneItWasShownOver) {
    engine::Scenes().Load("Start");
    Step(2);
    ShowToast("please agree");
    Step();
    engine::Scenes().Load("Main");
    Step(2);
    EXPECT_EQ(Toast(), "");

    ShowToast("saved");
    Step();
    // An additive load takes the toast away too, although the scene it was shown over stays
    // loaded. The next toast belongs to the newer scene, so unloading the one beneath leaves it
    // alone.
    engine::Scenes().Load("Start", engine::LoadMode::Additive);
    Step(2);
    EXPECT_EQ(Toast(), "");
    ShowToast("over the top");
    engine::Scenes().Unload("Main");
    Step(2);
    EXPECT_EQ(Toast(), "over the top");
}

TEST_F(AccountScreens, AnArticleIsBoughtInTheBrowserAndCollectedOnClosing) {
    backend.Answer("//api/getconfig", R"({"code":200,"payment":{"1":"Card","3":"Bank"}})");
    Player().GetConfigInfo();
    std::string articles = R"({"type":"other"})";
    for (int id = 10; id < 17; ++id) {
        articles +=
            R"(,{"type":"gem","coin":"12000","image":"none.png","goodsid":)" + std::to_string(id) + "}";
    }
    ASSERT_TRUE(LogIn(R"("listcoin":[)" + articles + "]"));
    const WebShop shop = BuildWebShop(Canvas(), Canvas());

    // Leaving the tab while its cards are being built must not leave the list short.
    shop.coinPage.SetActive(true).SetActive(false);
    // Only three of the seven gem cards exist when the page is hidden again; the others have to
    // follow once it is shown.
    EXPECT_EQ(Named("ShopItem_0").Parent()->ChildCount(), 3);
    Settle();
    TapOn(Named("ToggleCoin"));
    EXPECT_FALSE(shop.propsPage.IsActive());
    EXPECT_EQ(Named("ShopItem_0").Parent()->ChildCount(), 7);

    // Cards are numbered from 0 over the gem articles alone, so ShopItem_1 is article 11. The
    // configuration offers methods 1 and 3, which leaves method2 hidden.
    TapOn(*Named("ShopItem_1").Find("buy"));
    EXPECT_FALSE(Named("method2").IsActive());
    TapOn(Named("method3"));
    EXPECT_EQ(Toast(), "Please Confirm You are an Adult.");
    TapOn(Named("adult"));
    TapOn(Named("method3"));
    // The tap made before the adult box was ticked opened nothing, so there is a single address,
    // with the token's & escaped as %26.
    EXPECT_EQ(Opened(),
              std::vector{backend.Url() + "/api/payment?userid=7&token=t0k%26n&goodsid=11&paymentid=3"});

    backend.Answer("//api/getcoin", R"({"code":200,"gem":12000})");
    const int before = Pawlind::Utils::GetCurrentRubyMoney();
    // Closing the shop asks for the balance, which brings in the gems paid for in the browser.
    TapOn(Named("close"));
    Settle();
    EXPECT_EQ(Pawlind::Utils::GetCurrentRubyMoney(), before + 12000);
}

// The desktop's opener, first on the PATH while this lives, runs `script`; the game opens pages with it.
class FakeOpener {
public:
    explicit FakeOpener(const std::string& script) : _path(std::getenv("PATH")) {
        const std::string opener = platform::JoinPath(folder.Path(), "xdg-open");
        EXPECT_TRUE(platform::WriteFileAtomic(opener, "#!/bin/sh\n" + script));
        // The opener has to be executable, or the search along the PATH would pass it over.
        chmod(opener.c_str(), 0700);
        setenv("PATH", (folder.Path() + ":" + _path).c_str(), 1);
    }
    // The folder is deleted after this body has run, so the PATH no longer names it by then.
    ~FakeOpener() { setenv("PATH", _path.c_str(), 1); }

    Pawlind::GameOptions Game() const {
        Pawlind::GameOptions options;
        options.host = platform::HostOptions::Simulated(platform::JoinPath(folder.Path(), "data"));
        // With recording off, the game starts the opener for a page and does not merely note the
        // address.
        options.host.recordUrls = false;
        return options;
    }

    const platform::TempFolder folder;

private:
    const std::string _path;
};

// The opener runs in true time: steps the game until the toast or the HUD's notice says something.
void AwaitWord(drive::Driver& driver) {
    // At most 1000 steps with a sleep of 10 ms each, so about 10 seconds or a little more. When
    // they run out it simply returns, and the caller's checks on the texts then fail.
    for (int step = 0;
         step < 1000 && drive::Screen().TextsOf("tip").empty() && drive::Screen().TextsOf("notify").empty();
         ++step) {
        usleep(10000);
        driver.Step();
    }
}

// With no browser on the computer the desktop's opener still starts, and fails a moment later.
TEST(PageOpener, APageThatNoBrowserCouldOpenSaysSo) {
    const FakeOpener opener("exit 3\n");
    drive::Driver driver(opener.Game());
    driver.Until("Start", 60);
    driver.Tap("start");
    driver.Wait(0.5);
    for (const drive::SeenControl& control : drive::Screen().Controls()) {
        if (control.node->Name() != "hit_area") continue;
        driver.TapAt(control.position);
        break;
    }
    AwaitWord(driver);
    EXPECT_EQ(drive::Screen().TextsOf("tip"), std::vector<std::string>{kNoBrowserText});
}

// The pay window's notice speaks of a window that has opened, so it waits for the opener's word; when no
// browser could open the page, the player is told only that.
TEST(PageOpener, ThePaymentNoticeComesOnlyOnceThePageIsOpen) {
    const struct {
        int status;
        const char* tip;
        const char* notice;
    } cases[] = {{0, nullptr, "Please complete the payment in the new window."},
                 {3, kNoBrowserText, nullptr}};
    for (const auto& [status, tip, notice] : cases) {
        SCOPED_TRACE(status);
        // The opener answers only when let, so that the game cannot hear from it while the finger is down.
        const platform::TempFolder gate;
        const std::string answer = platform::JoinPath(gate.Path(), "answer");
        // The loop ends when the answer file appears or when the gate folder is gone, so a test
        // that stops early leaves no script running.
        const FakeOpener opener(
            fmt::format("while [ -d '{}' ] && [ ! -e '{}' ]; do /bin/sleep 0.01; done\nexit {}\n",
                        gate.Path(), answer, status));
        Pawlind::GameOptions options = opener.Game();
        options.localBackend = {.cheapPasswords = true, .startingSave = drive::SampleSave("shopper")};
        drive::Driver driver(options);
        drive::LogIn(driver, "a@b.cc", "secret1");
        for (const char* target : {"gems/add", "ToggleCoin", "ShopItem_1/buy", "adult"}) {
            driver.Until(target);
            driver.Tap(target);
        }
        driver.Tap("method1");
        driver.Wait(0.5);
        // The opener is still held back here, so the game must not have said anything yet.
        EXPECT_TRUE(drive::Screen().TextsOf("notify").empty());
        EXPECT_TRUE(drive::Screen().TextsOf("tip").empty());

        ASSERT_TRUE(platform::WriteFileAtomic(answer, ""));
        AwaitWord(driver);
        // A null text in the table turns into an empty list, meaning that nothing may be said in
        // that place.
        const auto said = [](const char* text) {
            return text ? std::vector<std::string>{text} : std::vector<std::string>{};
        };
        EXPECT_EQ(drive::Screen().TextsOf("tip"), said(tip));
        EXPECT_EQ(drive::Screen().TextsOf("notify"), said(notice));
    }
}

}  // namespace
}  // namespace account
