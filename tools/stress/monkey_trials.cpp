#include "account/player_data_model.h"
#include "drive/monkey.h"
#include "drive/sample_save.h"
#include "drive/way_back.h"
#include "engine/scene/scene_manager.h"
#include "platform/format.h"
#include "stress/game_types.h"
#include "stress/launch.h"
#include "stress/trial.h"

namespace stress {
namespace {

constexpr int kAllActions = 1'000'000;
constexpr int kActionsPerTrial = 5000;
// After each leg the way back to the board must be found.
constexpr int kActionsPerLeg = 250;
constexpr int kActionsPerGlance = 25;
// A trial is several launches, each restoring what the last one saved.
constexpr int kLegsPerLaunch = 7;
// Long enough to bring back tickets and turns.
constexpr float kLongestAbsence = 2 * 86400;

// The first is a new account; the third is about to be taught the battle mode.
constexpr std::array kSaves = {"", "middle_game", "before_battle_mode", "end_game"};

void PlayLeg(drive::Driver& game, drive::Monkey& monkey, GameType type, Tally& tally) {
    for (int done = 0; done < kActionsPerLeg; done += kActionsPerGlance) {
        const bool strayed = type != GameType::Merge && engine::Scenes().LoadedNames().size() == 1;
        if (strayed && done % (2 * kActionsPerGlance) == 0) Enter(game, type);
        StillAlive();
        monkey.Play(kActionsPerGlance);
        Require(account::PlayerDataModel::GetInstance().IsLogin(), "the monkey has logged out");
        tally["actions"] += kActionsPerGlance;
        tally["actions in " + engine::Scenes().Top()->Name()] += kActionsPerGlance;
    }
    // Half of the absences begin wherever the monkey has got to.
    if (game.Dice().Value() < 0.5f) game.Away(game.Dice().Float(0, kLongestAbsence));
    drive::ReturnToBoard(game);
}

void Play(const std::string& save, int seed, int actions, Tally& tally) {
    const platform::TempFolder folder;
    LaunchOptions options{.seed = static_cast<std::uint64_t>(seed) * 100};
    if (!save.empty()) options.save = drive::SampleSave(save);
    for (int leg = 0; leg * kActionsPerLeg < actions; ++options.seed) {
        Launch game(folder.Path(), options);
        drive::Monkey monkey(game);
        do {
            // A new player has the first lessons to get through.
            const bool fresh = !options.save && leg < 2;
            PlayLeg(game, monkey, fresh ? GameType::Merge : kGameTypes.at((seed + leg) % 3), tally);
        } while (++leg % kLegsPerLaunch != 0 && leg * kActionsPerLeg < actions);
        monkey.Play(game.Dice().Int(0, kActionsPerGlance));
        for (const auto& [kind, touches] : monkey.Touched()) tally["/" + kind] += touches;
        RequireNoAssetProblems();
        game.Quit();
        options.save.reset();
        options.calendarShift += kLegsPerLaunch * kLongestAbsence;
    }
}

}  // namespace

Trials MonkeyTrials(double scale) {
    const int actions = Scaled(kAllActions, scale);
    const int count = std::max<int>(kSaves.size(), actions / kActionsPerTrial);
    Trials trials;
    for (int seed = 0; seed < count; ++seed) {
        const std::string save = kSaves.at(seed % kSaves.size());
        trials.push_back({fmt::format("seed {} from {}", seed, save.empty() ? "new" : save),
                          [=](Tally& tally) { Play(save, seed, actions / count, tally); }});
    }
    return trials;
}

}  // namespace stress
