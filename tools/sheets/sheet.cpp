/*
 * Sorts the game's art into contact sheets. AllSheets goes through the names of pictures, figures
 * and particle effects, and for each the Add functions append cells to the sheet that CellsOf
 * finds or creates. Nothing is drawn into a cell here: its fill function does that later, and so
 * keeps its own copies of the name and frame number.
 */
#include "sheets/sheet.h"

#include "engine/figure/figure.h"
#include "engine/render/asset_names.h"
#include "engine/render/image.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "platform/format.h"

namespace sheets {
namespace {

using engine::Figure;
using engine::Node;

constexpr int kStripFrames = 8;
constexpr int kStepsBetweenParticleFrames = 6;
constexpr float kParticleArea = 500;

// The reference points into `sheets` and may dangle once another sheet is added, so callers use it
// at once. `columns` counts only when the sheet is new.
std::vector<Cell>& CellsOf(std::vector<Sheet>& sheets, const std::string& name, int columns) {
    const auto found = std::ranges::find(sheets, name, &Sheet::name);
    return (found != sheets.end() ? *found : sheets.emplace_back(Sheet{name, columns})).cells;
}

// A name without a slash is returned whole, here and in LastWordOf.
std::string FolderOf(const std::string& name) {
    return name.substr(0, name.find('/'));
}

std::string LastWordOf(const std::string& name) {
    return name.substr(name.rfind('/') + 1);
}

void AddPicture(std::vector<Sheet>& sheets, const std::string& name) {
    const auto fill = [name](Node& node) { node.Add<engine::Image>(name).SetPreserveAspect(true); };
    CellsOf(sheets, "pictures-" + FolderOf(name), 8).push_back({LastWordOf(name), fill});
}

void AddSkins(std::vector<Sheet>& sheets, const std::string& name) {
    const std::vector<std::string> skins = Figure(name).SkinNames();
    for (const std::string& skin : skins) {
        const auto fill = [name, skin](Node& node) { node.Add<Figure>(name, skin).FitInto(node.Size()); };
        // The caption is the skin's name, or the figure's where there is just one skin to show.
        CellsOf(sheets, "skins-" + FolderOf(name), 8)
            .push_back({skins.size() > 1 ? skin : LastWordOf(name), fill});
    }
}

void AddAnimations(std::vector<Sheet>& sheets, const std::string& name) {
    for (const std::string& animation : Figure(name).AnimationNames()) {
        for (int frame = 0; frame < kStripFrames; ++frame) {
            const auto fill = [name, animation, frame](Node& node) {
                Figure& figure = node.Add<Figure>(name).FitInto(node.Size() * 0.8f);
                const float duration = figure.SetAnimation(0, animation, false)->Duration();
                // Dividing by 7 puts the first frame at the start and the eighth at the very end.
                // Frame 3 of an animation of 1.4 seconds is at 0.6.
                figure.Advance(duration * static_cast<float>(frame) / (kStripFrames - 1));
            };
            CellsOf(sheets, "animations-" + platform::ReplaceAll(name, "/", "-"), kStripFrames)
                .push_back({frame == 0 ? LastWordOf(animation) : "", fill});
        }
    }
}

void AddParticles(std::vector<Sheet>& sheets, const std::string& name) {
    for (int frame = 0; frame < kStripFrames; ++frame) {
        const auto fill = [name, frame](Node& node) {
            auto& effect = node.SetScale(node.Size().x / kParticleArea).Add<engine::ParticleSystem>(name);
            // Each cell has an effect of its own and runs it from the start: 6 steps for the first
            // frame, 48 for the last.
            for (int step = 0; step < (frame + 1) * kStepsBetweenParticleFrames; ++step) effect.OnLateFrame();
        };
        // All effects share one sheet, and as it has as many columns as there are frames, each
        // effect fills one row.
        CellsOf(sheets, "particles", kStripFrames).push_back({frame == 0 ? LastWordOf(name) : "", fill});
    }
}

}  // namespace

std::vector<Sheet> AllSheets() {
    std::vector<Sheet> sheets;
    for (const std::string& name : engine::PictureNames()) AddPicture(sheets, name);
    for (const std::string& name : engine::FigureNames()) {
        AddSkins(sheets, name);
        AddAnimations(sheets, name);
    }
    for (const std::string& name : engine::ParticleEffectNames()) AddParticles(sheets, name);
    return sheets;
}

}  // namespace sheets
