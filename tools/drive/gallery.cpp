/*
 * Builds a scene that shows the theme's widgets at work. BuildGallery makes the page, a hidden
 * reward popup and a toast, then fills three sheets in one panel, of which the tabs show one at a
 * time. Listeners connected along the way answer the clicks: they change labels, run tweens and
 * particles, or speak through the shared toast. OpenGallery registers the builder under a name and
 * loads the scene by it.
 */
#include "drive/gallery.h"

#include <fmt/format.h>

#include "core/theme/theme.h"
#include "engine/figure/figure.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_manager.h"

namespace drive {
namespace {

using namespace Pawlind::theme;
using engine::ParticleSystem;
using Pawlind::UIButton;

// Everything in the gallery lives as long as its scene, so the listeners hold plain references.

void Say(const Toast& toast, const std::string& text) {
    toast.text.SetText(text);
    toast.animator.Play("show");
}

// Three digits, padded with zeros: 8 gives "008" and 100 gives "100".
std::string SkinOf(int level) {
    return fmt::format("{:03}", level);
}

void AddButtons(Node& sheet, const Toast& toast) {
    UIButton& claim = AddButton(sheet, "claim", {-300, 620}, {.size = {280, 120}, .label = "Claim"});
    engine::Animator& pulse = AddPulseSwitch(claim.GetNode());
    pulse.SetBool("scale", true);
    // The toast is copied, because the one passed in is a local of BuildGallery and gone by the
    // time of a click. The button and the pulse are parts of the scene, so references to them will
    // do.
    claim.clicked.Connect([&claim, &pulse, toast] {
        pulse.SetBool("scale", false);
        claim.SetInteractable(false);
        claim.SetLabel("Claimed");
        Say(toast, "Received <icon=icons/gem> 50");
    });
    AddButton(sheet, "cancel", {0, 620}, {.size = {280, 120}, .label = "Cancel", .color = Berry});
    AddButton(sheet, "sold", {300, 620}, {.size = {280, 120}, .label = "Sold out"}).SetInteractable(false);
    AddButton(sheet, "video", {-300, 470},
              {.size = {280, 140}, .label = "Free", .color = Plum, .icon = "icons/video"});
    AddButton(
        sheet, "buy", {0, 470},
        {.size = {280, 140}, .label = "Upgrade", .color = Honey, .currency = "icons/soul", .price = "12.5K"});
    AddButton(sheet, "gems", {300, 470},
              {.size = {280, 140}, .label = "250", .color = Sky, .icon = "icons/gem"});

    Node& row = AddRow(sheet, "round", {0, 290}, 36);
    AddNoticeDot(
        AddIconButton(row, "quest", {}, {.icon = "icons/quest", .caption = "Quests", .size = 144}).GetNode())
        .SetActive(true);
    AddIconButton(row, "shop", {}, {.icon = "icons/shop", .caption = "Shop", .color = Honey, .size = 144});
    AddIconButton(row, "book", {},
                  {.icon = "icons/book", .caption = "Book", .color = Leaf, .size = 144, .square = true});
    AddIconButton(row, "ascend", {}, {.icon = "icons/ascend", .caption = "Ascend", .size = 144})
        .SetInteractable(false);
    AddIconButton(row, "pause", {}, {.icon = "icons/pause", .color = Sky});
}

void AddControls(Node& sheet) {
    engine::Text& echo =
        AddLabel(sheet, "echo", {0, -200}, "Try the controls", {.style = Caption, .size = {880, 76}});
    AddInputField(sheet, "name", {0, 100}, {.size = {880, 104}, .placeholder = "Your cat's name"})
        .changed.Connect([&echo](const std::string& name) { echo.SetText("Hello, " + name); });
    AddCheckbox(sheet, "ask", {-240, -10}, "Don't ask again", 400).changed.Connect([&echo](bool on) {
        echo.SetText(on ? "Ticked" : "Unticked");
    });
    engine::Slider& volume = AddSlider(sheet, "volume", {220, -10}, 360);
    // Set before the listener is connected, so the starting value cannot overwrite the opening
    // words of the echo label.
    volume.SetValue(0.6f);
    volume.changed.Connect(
        [&echo](float value) { echo.SetText(fmt::format("Volume {:.0f}/10", value * 10)); });
    AddProgressBar(sheet, "progress", {-150, -120},
                   {.size = {580, 52}, .color = Honey, .value = 0.7f, .label = "7/10"});
    AddStarRow(sheet, "stars", {310, -116}, 3, 80).SetLit(2);
}

void AddCards(Node& sheet) {
    struct Offer {
        // Serves twice: as the name of the card's node and, after "icons/", as its picture.
        const char* name;
        const char* title;
        const char* amount;
        Tone color;
    };
    Node& row = AddRow(sheet, "cards", {0, -480}, 24);
    for (const Offer& offer :
         {Offer{"gem_pile", "Handful", "80", Sky}, Offer{"soul_sack", "Sack", "1.2M", Honey},
          Offer{"gem_hoard", "Hoard", "6500", Plum}}) {
        Node& card = AddCard(row, offer.name, {}, {280, 440}, offer.color);
        AddGlow(card, "glow", {0, 40}, 290, kWhite);
        AddLabel(card, "title", {0, 168}, offer.title, {.style = Number});
        AddIcon(card, "icon", {0, 46}, fmt::format("icons/{}", offer.name), 180);
        // The colour decides the currency: the Honey card shows the soul icon, the Sky and Plum
        // ones the gem. Recolouring a card can therefore change its icon too.
        AddAmount(card, "worth", {0, -68}, offer.color == Honey ? "icons/soul" : "icons/gem", offer.amount,
                  36);
        AddButton(card, "take", {0, -148}, {.size = {230, 92}, .label = "Buy"});
    }
    // Child 2 is the third card, gem_hoard, so this index depends on the order of the offers.
    // Turning the parent turns the badge's own node with it.
    AddBadge(row.Child(2), "bonus", {96, 216}, "x2").GetNode().Parent()->SetRotation(-10);
}

void AddCatList(Node& sheet, const Toast& toast) {
    engine::ScrollView& list = AddScrollList(sheet, "cats", {0, 0}, {.size = {900, 1380}});
    // Levels go up by 8, from 8 to 96. Twelve rows of 180 come to 2160, more than the list's
    // height of 1380, so there is something to scroll.
    for (int level = 1; level <= 12; ++level) {
        Node& row = AddListRow(list.Content(), fmt::format("cat{}", level), {}, {860, 180});
        AddPortrait(AddWell(row, "frame", {-336, 4}, {148, 148}), "cat", {}, "cat",
                    {.size = 128, .skin = SkinOf(level * 8)});
        AddLabel(row, "title", {-240, 40}, fmt::format("Level {}", level * 8),
                 {.style = Heading, .align = Left});
        // Runs from 0 on the first row to 11 / 11 = 1 on the last, so the 11 has to stay one less
        // than the number of rows. The cast avoids integer division.
        AddProgressBar(row, "bar", {-50, -30},
                       {.size = {380, 44}, .value = static_cast<float>(level - 1) / 11});
        // Reports the number of the row, not the level in its title: the row of level 24 says
        // "Picked cat 3".
        AddButton(row, "pick", {294, 2}, {.size = {230, 104}, .label = "Pick", .color = Sky})
            .clicked.Connect([level, toast] { Say(toast, fmt::format("Picked cat {}", level)); });
    }
}

void AddStage(Node& sheet) {
    AddDarkWell(sheet, "stage", {0, 280}, {900, 820});
    AddRays(sheet, "rays", {0, 300}, 780);
    AddPicture(sheet, "shadow", {0, 90}, "ui/shadow", {400, 90});
    engine::Figure& cat =
        AddPortrait(sheet, "cat", {0, 300}, "cat", {.size = 420, .skin = SkinOf(1), .animation = "Sit_Idle"});
    engine::Text& level = AddRibbon(sheet, "level", {0, -30}, "Level 1", 560, Honey);
    AddSpinner(sheet, "spinner", {340, 580}, 130);

    Node& effects = AddGrid(sheet, "effects", {0, -290}, 4, {14, 14});
    for (const char* name : {"hit", "heal", "death", "new_cat", "confetti", "sparkle", "merge"}) {
        // Started by hand, so an effect waits for its button. All of them play at the cat's
        // position.
        auto& particles =
            sheet.AddChild("particles", {0, 300}).Add<ParticleSystem>(name, ParticleSystem::Start::Manually);
        AddButton(effects, name, {}, {.size = {214, 100}, .label = name, .color = Plum})
            .clicked.Connect(particles, &ParticleSystem::Play);
    }

    UIButton& grow = AddButton(sheet, "grow", {-200, -600},
                               {.size = {400, 130}, .label = "Level up", .icon = "icons/upgrade"});
    // The count belongs to the listener and lasts from click to click, which is why the lambda is
    // mutable. It starts at 1, like the cat's skin and the ribbon.
    grow.clicked.Connect([&cat, &level, reached = 1]() mutable {
        // Goes up to 100 and round again: 99 gives 100, and 100 gives 0 + 1 = 1.
        reached = reached % 100 + 1;
        // The cat shrinks to nothing, changes its skin while it has no size, and then grows back.
        TweenScale(cat.GetNode(), 0, 0.2f)
            .SetEase(engine::Ease::InBack)
            .OnComplete(cat, [&cat, &level, reached] {
                cat.SetSkin(SkinOf(reached));
                level.SetText(fmt::format("Level {}", reached));
                TweenScale(cat.GetNode(), 1, 0.3f).SetEase(engine::Ease::OutBack);
            });
    });
    AddTapHand(sheet, "hand", {-50, -620});
    AddDragHand(sheet, "swipe", {-380, 600}, {-220, 420});

    auto& hint = AddIcon(sheet, "hint", {260, -600}, "icons/info", 110).GetNode().Add<engine::PressArea>();
    Node& tooltip =
        AddTooltip(sheet, "tooltip", {260, -540}, {400, 130}, "Merge two cats of the same level").root;
    hint.clicked.Connect([&tooltip] { tooltip.SetActive(!tooltip.IsActive()); });
}

Node& AddRewardPopup(Node& canvas) {
    const Popup popup = AddPopup(canvas, "reward", {.size = {860, 940}, .title = "Daily Reward"});
    AddRays(popup.panel, "rays", {0, 120}, 580);
    AddBob(AddIcon(popup.panel, "prize", {0, 120}, "icons/gem_chest", 300).GetNode());
    popup.panel.AddChild("sparkle", {0, 120}).Add<ParticleSystem>("sparkle");
    AddAmount(popup.panel, "worth", {0, -100}, "icons/gem", "500", 64);
    AddLabel(popup.panel, "text", {0, -195}, "Come back <color=#c42f55>tomorrow</color> for more!",
             {.size = {740, 60}});
    // The listeners copy the popup's handles, because this local is gone when they run.
    AddButton(popup.panel, "collect", {0, -330}, {.size = {400, 130}, .label = "Collect"})
        .clicked.Connect([popup] { HideWithPulse(popup.root); });
    popup.close->clicked.Connect([popup] {
        popup.animator.Play("hide");
        // The root is switched off only after 0.3 s, because an inactive popup would show nothing
        // of its hide animation.
        popup.animator.After(0.3f, [popup] { popup.root.SetActive(false); });
    });
    return popup.root.SetActive(false);
}

void BuildGallery(engine::Scene& scene) {
    const Page page = AddPage(scene.Canvas(), "gallery", {.title = "Gallery"});
    Node& popup = AddRewardPopup(scene.Canvas());
    const Toast toast = AddToast(scene.Canvas(), "toast", {0, 200});

    const Counter gems =
        AddCounter(page.header, "wallet", {370, 4}, {.icon = "icons/gem", .plusButton = true});
    gems.amount.SetText("1250");
    // Capturing a reference by reference binds to the node itself, so the listener does not depend
    // on this function's variables.
    gems.plus->clicked.Connect([&popup] { popup.SetActive(true); });

    Node& panel = AddPanel(page.body, "sheets", {0, -160}, {1020, 1540});
    // A braced list is evaluated from left to right, so the layers are added to the panel in the
    // order of the tabs: kit, list, show.
    const std::vector<Node*> sheets{&AddLayer(panel, "kit"), &AddLayer(panel, "list"),
                                    &AddLayer(panel, "show")};
    AddButtons(*sheets[0], toast);
    AddControls(*sheets[0]);
    AddCards(*sheets[0]);
    AddCatList(*sheets[1], toast);
    AddStage(*sheets[2]);

    // The vector is copied, as the original ends with this function. A sheet shows when its place
    // among the panel's children equals the tab's number, so another child put before the sheets
    // would shift the choice.
    const auto turnTo = [sheets](int chosen) {
        for (Node* sheet : sheets) sheet->SetActive(sheet->SiblingIndex() == chosen);
    };
    AddTabs(page.body, "tabs", {0, 690}, 980,
            {{"widgets", "Widgets"}, {"rows", "List"}, {"motion", "Motion"}})
        .chosen.Connect(turnTo);
    // No tab has been chosen yet, so this call hides the other two sheets at the start.
    turnTo(0);
}

}  // namespace

void OpenGallery() {
    engine::Scenes().Register("Gallery", BuildGallery);
    engine::Scenes().Load("Gallery");
}

}  // namespace drive
