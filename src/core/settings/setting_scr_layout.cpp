#include "core/settings/setting_scr.h"
#include "core/theme/theme.h"

namespace Pawlind {

using namespace theme;

namespace {

constexpr Vec2 kRowSize{780, 170};
constexpr Vec2 kSwitchAt{-295, 0};

void AddSoundRow(Node& panel, Vec2 at, SettingScr::View& view) {
    Node& row = AddListRow(panel, "sound_row", at, kRowSize);
    view.sound = AddIconButton(row, "sound", kSwitchAt, {.icon = "icons/sound_on"});
    view.soundStatus = AddLabel(row, "status", {-195, 0}, "", {.style = Heading, .align = Left});
}

void AddMusicRow(Node& panel, Vec2 at, SettingScr::View& view) {
    Node& row = AddListRow(panel, "music_row", at, kRowSize);
    view.music = AddIconButton(row, "music", kSwitchAt, {.icon = "icons/music_on"});
    view.musicVolume = AddSlider(row, "volume", {-15, 0}, 330);
    view.musicStatus = AddLabel(row, "status", {365, 0}, "", {.style = Heading, .align = Right});
}

// These three lead nowhere yet, so the behaviour does not know of them.
void AddLinks(Node& panel, Vec2 at) {
    Node& row = AddRow(panel, "links", at, 110);
    AddIconButton(row, "rate", {},
                  {.icon = "icons/rating", .caption = "Rate Us", .color = Honey, .size = 150});
    AddIconButton(row, "contact", {},
                  {.icon = "icons/mail", .caption = "Contact Us", .color = Sky, .size = 150});
    AddIconButton(row, "more_games", {},
                  {.icon = "icons/gamepad", .caption = "More Games", .color = Plum, .size = 150});
}

void AddWaysOut(Node& panel, Vec2 at, SettingScr::View& view) {
    constexpr Vec2 kSize{370, 120};
    Node& row = AddRow(panel, "ways_out", at, 40);
    view.logOut = AddButton(row, "log_out", {},
                            {.size = kSize, .label = "Log Out", .color = Sky, .icon = "icons/log_out"});
    view.exit =
        AddButton(row, "exit", {}, {.size = kSize, .label = "Exit", .color = Berry, .icon = "icons/power"});
}

}  // namespace

SettingScr& BuildSettingScr(Node& screens) {
    const Popup popup = AddPopup(screens, "settings",
                                 {.size = {900, 1020},
                                  .title = "Settings",
                                  .showState = SettingScr::kShowState,
                                  .hideState = SettingScr::kHideState});
    SettingScr::View view{.animator = popup.animator, .close = popup.close};
    AddSoundRow(popup.panel, {0, 300}, view);
    AddMusicRow(popup.panel, {0, 110}, view);
    AddLinks(popup.panel, {0, -120});
    AddWaysOut(popup.panel, {0, -355}, view);
    return popup.root.SetActive(false).Add<SettingScr>(view);
}

}  // namespace Pawlind
