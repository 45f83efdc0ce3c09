#include <algorithm>
#include <array>
#include <utility>

#include "app/frame_looks.h"
#include "drive/monkey.h"
#include "drive/sample_save.h"
#include "drive/tour.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene_manager.h"
#include "platform/format.h"
#include "platform/graphics/display.h"
#include "stress/launch.h"
#include "stress/trial.h"

namespace stress {
namespace {

constexpr platform::PixelSize kWindow{540, 960};
// Each frame is drawn twice and read back twice: in a release build, 200 actions take four minutes of
// processor time, and the tours ten.
constexpr int kAllActions = 2000;
constexpr int kActionsPerTrial = 500;
constexpr int kActionsPerGlance = 25;
constexpr std::array kSaves = {"middle_game", "end_game"};

// Draws each step of a game as the window does, over the pictures kept of what holds still, and draws each
// frame that it shows once more whole, to find any pixel in which the two differ.
class Comparison {
public:
    explicit Comparison(drive::Driver& game) : _game(game) {
        _renderer.ReadBackWhenPresenting();
        _game.stepped.Connect([this] { Draw(); });
    }
    Comparison(const Comparison&) = delete;
    Comparison& operator=(const Comparison&) = delete;
    ~Comparison() { _game.stepped.Clear(); }

    // Throws if a frame drawn since the last call differed, saying that it was on the way to `where`.
    void Check(const std::string& where, Tally& tally) {
        tally["frames compared"] += std::exchange(_frames, 0);
        tally["of them drawn over kept pictures"] += std::exchange(_overKept, 0);
        Require(_differing == 0, fmt::format("{} pixels of a frame on the way to {} differed from the same "
                                             "frame drawn whole",
                                             _differing, where));
    }

private:
    void Draw() {
        if (!_looks.IsDue()) return;
        const engine::FrameStats stats = _renderer.DrawFrame();
        _looks.Saw(!stats.unchanged);
        if (!stats.shown || stats.unchanged) return;
        // Each frame compared is progress.
        StillAlive();
        ++_frames;
        _overKept += stats.drawnWhole ? 0 : 1;
        // The frame as it was presented, not drawn again once its pictures are kept.
        const size_t differing =
            platform::PixelsUnlike(_renderer.LastPresented(), _renderer.ReadBack(engine::Drawing::Whole));
        _differing = std::max(_differing, differing);
    }

    drive::Driver& _game;
    platform::Display _display{{.size = kWindow, .offscreen = true}};
    engine::Renderer _renderer{_display};
    Pawlind::FrameLooks _looks;
    int64_t _frames = 0;
    int64_t _overKept = 0;
    size_t _differing = 0;
};

void Tour(Tally& tally) {
    const platform::TempFolder folder;
    Launch game(folder.Path(), {.save = drive::SampleSave("middle_game")});
    Comparison comparison(game);
    const auto atStop = [&](const std::string& stop) {
        StillAlive();
        comparison.Check(stop, tally);
    };
    for (const auto tour : {drive::TourScreens, drive::TourPlay}) {
        for (const drive::MissedStop& missed : tour(game, atStop))
            throw std::runtime_error(missed.stop + " was not reached: " + missed.reason);
    }
    comparison.Check("the board", tally);
}

void Play(const std::string& save, int seed, int actions, Tally& tally) {
    const platform::TempFolder folder;
    Launch game(folder.Path(), {.save = drive::SampleSave(save), .seed = static_cast<uint64_t>(seed)});
    Comparison comparison(game);
    drive::Monkey monkey(game);
    for (int done = 0; done < actions; done += kActionsPerGlance) {
        StillAlive();
        monkey.Play(kActionsPerGlance);
        comparison.Check(
            fmt::format("action {} in {}", done + kActionsPerGlance, engine::Scenes().Top()->Name()), tally);
    }
}

// A backdrop that stays in place while its picture becomes another of the same size, once other large
// pictures have used up what is kept of them, with something small over it that changes in every frame.
void SwapInPlace(Tally& tally) {
    const platform::TempFolder folder;
    Launch game(folder.Path(), {.save = drive::SampleSave("middle_game")});
    Comparison comparison(game);
    engine::Node& canvas = engine::Scenes().Top()->Canvas();
    for (const char* field : {"dark", "fire", "grass", "light", "water"}) {
        for (const char* part : {"sky", "ground"}) {
            canvas.AddChild(part, {}, {})
                .Add<engine::Image>(fmt::format("battle_field/{}_{}", field, part))
                .SetNativeSize();
        }
    }
    engine::Image& backdrop =
        canvas.AddChild("backdrop", {}, engine::kCanvasSize).Add<engine::Image>("map/backdrop_meadow");
    engine::Image& blinker = canvas.AddChild("blinker", {}, {200, 200}).Add<engine::Image>();
    const auto play = [&](int steps) {
        for (int step = 0; step < steps; ++step) {
            blinker.SetColor(engine::Color::Hex(step % 2 == 0 ? 0xe05030 : 0x30e050));
            game.Step();
        }
    };
    play(4 * engine::kStepsPerSecond);
    comparison.Check("the first backdrop", tally);
    backdrop.SetPicture("map/backdrop_peak");
    play(2 * engine::kStepsPerSecond);
    comparison.Check("the second backdrop, in place of the first", tally);
}

}  // namespace

Trials KeptTrials(double scale) {
    const int actions = Scaled(kAllActions, scale);
    const int count = std::max(1, actions / kActionsPerTrial);
    Trials trials{{"a large picture swapped in place", SwapInPlace}, {"both tours", Tour}};
    for (int seed = 0; seed < count; ++seed) {
        const std::string save = kSaves.at(seed % kSaves.size());
        trials.push_back({fmt::format("seed {} from {}", seed, save),
                          [=](Tally& tally) { Play(save, seed, actions / count, tally); }});
    }
    return trials;
}

}  // namespace stress
