// Renders contact sheets of the game's art through the real renderer.

#include <fmt/core.h>

#include <span>
#include <stdexcept>

#include "engine/render/asset_problems.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/text.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_manager.h"
#include "platform/files.h"
#include "platform/graphics/display.h"
#include "platform/host.h"
#include "sheets/sheet.h"

namespace sheets {
namespace {

using namespace engine;

constexpr std::string_view kUsage =
    "usage: pawlind-sheets FOLDER [PREFIX...]\n"
    "Writes contact sheets into FOLDER: all of them, or those whose names start with a PREFIX such as\n"
    "skins-cat, skins-enemies, pictures-icons, animations-cat or particles.\n";
constexpr float kCaptionHeight = 22;
constexpr float kMargin = 4;

// A square with a strip for the caption under it. On a canvas 1080 wide, 8 columns give cells of
// 135 by 157.
Vec2 CellSize(const Sheet& sheet) {
    const float side = kCanvasSize.x / static_cast<float>(sheet.columns);
    return {side, side + kCaptionHeight};
}

void LayOutPage(Node& page, const Sheet& sheet, std::span<const Cell> cells) {
    page.Add<Image>("", Color::Hex(0xcfe3c4));
    const Vec2 size = CellSize(sheet);
    int index = 0;
    for (const Cell& cell : cells) {
        const int row = index / sheet.columns;
        // The centre of the cell, counted in cells from the page's top left corner, with y going
        // up. In 8 columns the cell with index 9 is in row 1, column 1, so its place is (1.5,
        // -1.5).
        const Vec2 place{static_cast<float>(index++ % sheet.columns) + 0.5f, -static_cast<float>(row) - 0.5f};
        Node& frame = page.AddChild("cell", place * size, size).SetAnchor({0, 1});
        // Raised by half the caption's height, which centres the subject in the square part of the
        // cell. The caption's own centre lies half a square below the middle, so it fills the
        // strip at the bottom.
        cell.fill(frame.AddChild("subject", {0, kCaptionHeight / 2}, Vec2{1, 1} * (size.x - 2 * kMargin)));
        frame.AddChild("caption", {0, -size.x / 2}, {size.x, kCaptionHeight})
            .Add<Text>(cell.caption, TextStyle{.size = 16, .color = Color::Hex(0x5a3217), .minSize = 10});
    }
}

void Write(const Sheet& sheet, const std::string& folder, Engine& game, Renderer& renderer) {
    // The cast drops a part of a row, so only whole rows go on a page. With a canvas of 1080 by
    // 1920 and 8 columns, 12 rows fit, which makes 96 cells.
    const size_t perPage = sheet.columns * static_cast<size_t>(kCanvasSize.y / CellSize(sheet).y);
    for (size_t first = 0; first < sheet.cells.size(); first += perPage) {
        Node& page = Scenes().Persistent().Canvas().AddChild("page", {}, kCanvasSize);
        // The last page takes only the cells that are left.
        LayOutPage(page, sheet,
                   std::span(sheet.cells).subspan(first, std::min(perPage, sheet.cells.size() - first)));
        // Pages count from 1: with 96 cells to a page, the one that starts at cell 96 is number 2.
        const std::string path = fmt::format("{}/{}-{}.png", folder, sheet.name, first / perPage + 1);
        if (!renderer.SaveScreenshot(path)) throw std::runtime_error("cannot write " + path);
        fmt::print("{}\n", path);
        // The page hangs on the persistent canvas, so it has to go before the next one is added,
        // or both would be in the picture.
        page.Destroy();
        game.Step();
    }
}

int Run(const std::string& folder, std::span<const std::string> prefixes) {
    const platform::TempFolder data;
    const platform::Host host(platform::HostOptions::Simulated(data.Path()));
    platform::Display display({.size = {1080, 1920}, .offscreen = true});
    Engine game;
    Renderer renderer(display);
    game.Step();

    std::vector<Sheet> sheets = AllSheets();
    // Without prefixes nothing is erased. Otherwise a sheet stays if its name starts with at least
    // one of them.
    std::erase_if(sheets, [prefixes](const Sheet& sheet) {
        const auto selects = [&sheet](const std::string& prefix) { return sheet.name.starts_with(prefix); };
        return !prefixes.empty() && std::ranges::none_of(prefixes, selects);
    });
    // Checked before the folder is made, so a mistyped prefix leaves no empty folder behind.
    if (sheets.empty()) throw std::runtime_error("no sheet has such a name");
    if (!platform::MakeFolder(folder)) throw std::runtime_error("cannot make " + folder);
    for (const Sheet& sheet : sheets) Write(sheet, folder, game, renderer);
    // Problems with assets do not stop the sheets from being written; they show in the exit code.
    return AssetProblems().empty() ? 0 : 1;
}

}  // namespace
}  // namespace sheets

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty() || arguments[0].starts_with('-')) {
        fmt::print(stderr, "{}", sheets::kUsage);
        return 2;
    }
    try {
        return sheets::Run(arguments[0], std::span(arguments).subspan(1));
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "pawlind-sheets: {}\n", error.what());
        return 1;
    }
}
