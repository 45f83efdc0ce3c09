/*
 * Lays out the settings popup from top to bottom: the sound row, the music row, the rate button,
 * and the row with log out and exit. Each helper adds its widgets to the panel and records them in
 * the shared View, which finally goes to the SettingScr on the popup's root.
 */
#include "core/settings/setting_scr.h"
#include "core/theme/theme.h"

namespace Pawlind {

using namespace theme;

namespace {

constexpr Vec2 kRowSize{780, 170};
// Shared by both rows, so that the two switches stand in one column.
constexpr Vec2 kSwitchAt{-295, 0};

void AddSoundRow(Node& panel, Vec2 at, SettingScr::View& view) {
    Node& row = AddListRow(panel, "sound_row", at, kRowSize);
    view.sound = AddIconButton(row, "sound", kSwitchAt, {.icon = "icons/sound_on"});
    // The label starts empty because SettingScr::Refresh writes its text when the screen shows.
    view.soundStatus = AddLabel(row, "status", {-195, 0}, "", {.style = Heading, .align = Left});
}

void AddMusicRow(Node& panel, Vec2 at, SettingScr::View& view) {
    Node& row = AddListRow(panel, "music_row", at, kRowSize);
    view.music = AddIconButton(row, "music", kSwitchAt, {.icon = "icons/music_on"});
    view.musicVolume = AddSlider(row, "volume", {-15, 0}, 330);
    view.musicStatus = AddLabel(row, "status", {365, 0}, "", {.style = Heading, .align = Right});
}

void AddWaysOut(Node& panel, Vec2 at, SettingScr::View& view) {
    // Two widths of 370 and the 40 given to AddRow make 780, the width of kRowSize.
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
                                 {.size = {900, 900},
                                  .title = "Settings",
                                  .showState = SettingScr::kShowState,
                                  .hideState = SettingScr::kHideState});
    SettingScr::View view{.animator = popup.animator, .close = popup.close};
    AddSoundRow(popup.panel, {0, 240}, view);
    AddMusicRow(popup.panel, {0, 50}, view);
    view.rate =
        AddButton(popup.panel, "rate_us", {0, -140},
                  {.size = {kRowSize.x, 120}, .label = "Rate Us", .color = Honey, .icon = "icons/rating"});
    AddWaysOut(popup.panel, {0, -295}, view);
    // SettingScr keeps its own copy of the view, so every widget must be recorded before this
    // line.
    return popup.root.SetActive(false).Add<SettingScr>(view);
}

}  // namespace Pawlind
