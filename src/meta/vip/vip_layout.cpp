/*
 * Builds the VIP screen: a status box with the progress bar, and a strip of tier pages seen
 * through a window one page wide. A page is filled from the top down: AddBenefits returns where
 * the next box starts, and AddReward takes the rest. Heights are measured from the page's centre,
 * so a page runs from 670 down to -670. The VipBenefitItem on a page handles its claim button, and
 * VipController moves the strip.
 */
#include "core/tables/game_assets.h"
#include "core/theme/theme.h"
#include "meta/common/showcase.h"
#include "meta/shop_kit/shop_widgets.h"
#include "meta/side_menu/option.h"
#include "meta/vip/vip_bar.h"
#include "meta/vip/vip_controller.h"
#include "meta/vip/vip_rules.h"
#include "platform/format.h"

namespace Pawlind {

using namespace theme;

namespace {

constexpr float kPageHeight = 1340;
constexpr float kBoxWidth = 880;
constexpr float kBoxGap = 10;
constexpr float kBoxHead = 105;
constexpr float kRowHeight = 50;
// Three gifts share the box's width with room between their names.
constexpr float kGiftWidth = 268;
// Three gifts and two gaps take 836 of the box's 880.
constexpr float kGiftGap = 16;

// Hangs a box of ticked lines from `top`, and gives the height at which the next one starts.
float AddBenefits(Node& page, std::string name, float top, const std::string& title,
                  const std::vector<std::string>& lines, const std::string& icon) {
    // Without lines there is no box and no gap, so the next box moves up.
    if (lines.empty()) return top;
    // Three lines make 3 * 50 + 105 = 255. From a top of 670 the box is centred at 542.5 and the
    // next one starts at 405.
    const float height = static_cast<float>(lines.size()) * kRowHeight + kBoxHead;
    Node& box = AddDarkWell(page, std::move(name), {0, top - height / 2}, {kBoxWidth, height});
    AddLabel(box, "title", {-400, height / 2 - 46}, title, {.style = Number, .align = Left, .color = kSky});
    AddIcon(box, "icon", {320, height / 2 - 120}, icon, 170);
    float y = height / 2 - kBoxHead;
    for (const std::string& line : lines) {
        AddIcon(box, "tick", {-386, y}, "ui/tick", 38);
        AddLabel(box, "line", {30, y}, line, {.style = Tag, .size = {770, 0}, .align = Left});
        y -= kRowHeight;
    }
    return top - height - kBoxGap;
}

void AddGift(Node& gifts, std::string name, int count, const char* text, const std::string& icon,
             float size) {
    // A gift the tier lacks gets no node, and the row is left with the others.
    if (count <= 0) return;
    Node& gift = gifts.AddChild(std::move(name), {}, {kGiftWidth, size});
    AddGlow(gift, "glow", {0, 22}, size * 1.3F, kWhite);
    AddIcon(gift, "icon", {0, 22}, icon, size - 44);
    AddLabel(gift, "label", {0, 20 - size / 2}, platform::Format(text, count),
             {.style = Tag, .size = {kGiftWidth, 0}});
}

// It takes what is left of the page under `top`.
VipBenefitItem::View AddReward(Node& page, float top, const VipConfig& tier) {
    const float height = top + kPageHeight / 2;
    Node& box = AddShowcase(page, "reward", {0, top - height / 2}, {kBoxWidth, height}, Honey);
    AddLabel(box, "title", {0, height / 2 - 46}, "One-time Reward", {.style = Number});
    // Gifts shrink when the benefits above are long. After boxes of ten and five lines the top is
    // at -310, so the height is 360 and the gifts are 150; from a height of 530 they stay at 320.
    const float size = std::min(height - 210, 320.F);
    Node& gifts = AddRow(box, "gifts", {0, 32}, kGiftGap);
    AddGift(gifts, "chests", tier.boostChest, "x{0} Boost Chest", "icons/boost_chest", size);
    AddGift(gifts, "short_jumps", tier.timeJump2, "x{0} Time Jump 2h", "icons/time_jump_2h", size);
    AddGift(gifts, "long_jumps", tier.timeJump4, "x{0} Time Jump 4h", "icons/time_jump_4h", size);
    // The pulse goes on a holder around the button alone, apart from the title and the gifts.
    Node& holder = box.AddChild("pulse", {0, 78 - height / 2});
    return {AddButton(holder, "claim", {}, {.size = {340, 100}}), AddPulseSwitch(holder)};
}

void AddTierPage(Node& scroll, const VipConfig& tier) {
    // Tier 1 is at 0 and tier 3 at 1800, which ScrollPosition undoes with -1800 for page 2.
    const Vec2 at{VipController::kItemWidth * static_cast<float>(tier.index - 1), 0};
    Node& page =
        scroll.AddChild("tier" + std::to_string(tier.index), at, {VipController::kItemWidth, kPageHeight});
    float top = kPageHeight / 2;
    top = AddBenefits(page, "permanent", top, "Permanent", VipRules::PermanentBenefits(tier), "icons/crown");
    top = AddBenefits(page, "login", top, "Daily Login", VipRules::LoginBenefits(tier), "icons/calendar");
    page.Add<VipBenefitItem>(AddReward(page, top, tier), tier);
}

}  // namespace

VipController& BuildVipScreen(Node& screens, const HudView& hud) {
    const Page page = AddPage(screens, "vip_club", {.title = "VIP Club", .backdrop = "ui/page_plum"});
    page.root.SetActive(false);
    Node& status = AddShowcase(page.body, "status", {0, 655}, {kShopItemWidth, 210}, Berry);
    AddBob(AddIcon(status, "badge", {-390, 4}, "icons/vip", 170).GetNode(), 6);
    AddVipBar(status, {90, -36}, 760);

    // Clipping hides the neighbouring pages, which lie in the same strip.
    Node& window = page.body.AddChild("window", {0, -272}, {VipController::kItemWidth, kPageHeight})
                       .SetClipsChildren(true);
    const VipController::View view{
        .currentVipText = AddLabel(status, "current", {90, 48}, "", {.style = Title, .fontSize = 56}),
        .benefitText = AddRibbon(page.body, "benefits", {0, 466}, "", 720, Honey),
        .prev = AddPictureButton(page.body, "previous", {-430, 474}, "ui/arrow_left", {116, 116}),
        .next = AddPictureButton(page.body, "next", {430, 474}, "ui/arrow_right", {116, 116}),
        .close = page.back,
        .scroll = window.AddChild("pages")};
    // Must be a reference into the table, because VipBenefitItem keeps a pointer to its tier.
    for (const VipConfig& tier : GameAssets::Instance().listVipConfig) {
        if (tier.index > 0) AddTierPage(*view.scroll, tier);
    }
    AddMenuEntry(hud, "vip", "icons/vip", "VIP", SCREEN::VIP);
    // Over the status, clear of the tier's benefits and its reward.
    VipController& screen = page.root.Add<VipController>(view);
    screen.SetToastHeight(status.AnchoredPosition().y);
    return screen;
}

}  // namespace Pawlind
