/*
 * Kills the game while it writes its files, then checks that each file holds the last finished
 * round or the one after it. A forked child saves round after round and publishes the number of
 * each finished one in shared memory, while the parent waits for the first, lets a random delay
 * pass and sends SIGKILL. The files are parsed just as the kill left them, and only then is the
 * game launched on the same folder to read the numbers back through its own loaders.
 */
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

#include "core/economy/utils.h"
#include "core/store/dictionary_json_serializer.h"
#include "drive/monkey.h"
#include "drive/sample_save.h"
#include "merge/enemies/data_config.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "platform/preferences.h"
#include "stress/launch.h"
#include "stress/trial.h"
#include "tile/levels/level_files.h"
#include "tile/levels/tile_rules.h"

namespace stress {
namespace {

using platform::JsonView;

constexpr int kKills = 200;
// In seconds, counted from when the parent sees that a round is finished, not from the start of
// the child.
constexpr float kLatestKill = 0.25f;
constexpr char kRoundKey[] = "round";

// Writes every kind of file that the game keeps, over and over, each with the number of the round in it.
[[noreturn]] void SaveForEver(const std::string& folder, std::atomic<int>& roundsDone) {
    // The loop below has no end, so the kernel is asked to kill this process should its parent die
    // first.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    Launch game(folder, {.save = drive::SampleSave("middle_game"), .durableWrites = true});
    const Mosaro::LevelFiles level(1);
    Mosaro::ContinueData left{.listAllTile = Mosaro::DealTiles(level.LoadLevel(), game.Dice())};
    // The count is stored only after the whole body, and `round++` yields the round just done:
    // while round 8 is being written, it reads 7.
    for (int round = 1;; roundsDone = round++) {
        platform::DevicePreferences().SetString(kRoundKey, std::to_string(round));
        Pawlind::DataConfig::SaveData();
        level.SaveRecordToOrigin(round);
        left.remainTime = round;
        level.SaveContinue(left);
        Pawlind::Utils::SetRubyMoney(round);
        game.Away(0);
    }
}

// Returns the last round that was finished.
int KillWhileSaving(const std::string& folder, float delay) {
    // After a fork each process has its own copy of ordinary memory; a shared mapping lets the
    // parent see what the child stores.
    void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& roundsDone = *std::construct_at(static_cast<std::atomic<int>*>(shared), 0);
    const pid_t saver = fork();
    Require(saver >= 0, "cannot start a process");
    if (saver == 0) SaveForEver(folder, roundsDone);
    // Before the first round is done, some files may not hold a round number yet. With WNOHANG,
    // waitpid gives 0 for as long as the child runs.
    while (roundsDone == 0) {
        Require(waitpid(saver, nullptr, WNOHANG) == 0, "the game ended before it had saved");
        platform::SleepSeconds(0.002);
    }
    platform::SleepSeconds(delay);
    kill(saver, SIGKILL);
    int status = 0;
    waitpid(saver, &status, 0);
    Require(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "the game ended by itself");
    // Read only once the child has been reaped, so the count can no longer move on.
    return roundsDone;
}

void KillAndRelaunch(int seed, Tally& tally) {
    const platform::TempFolder folder;
    const int done = KillWhileSaving(folder.Path(), platform::Random(seed).Float(0, kLatestKill));
    const auto requireOldOrNew = [&](int round, const std::string& what) {
        // Killed in the middle of round 8, with 7 finished, the files already written hold 8 and
        // the rest still 7.
        Require(round == done || round == done + 1,
                fmt::format("{} is of round {}, not {}", what, round, done));
    };
    // Before a launch can mend anything.
    std::map<std::string, JsonView> files;
    for (const std::string& name : platform::ListFilesRecursive(folder.Path(), ".json"))
        files.emplace(name, JsonView::Parse(*platform::ReadFile(folder.Path() + "/" + name), name));
    // A leftover draft is only counted; it does not fail the trial.
    tally["kills that left a draft"] += platform::ListFilesRecursive(folder.Path(), ".tmp").empty() ? 0 : 1;
    requireOldOrNew(std::stoi(files.at(Pawlind::DictionaryJsonSerializer::fileName)["MoneyGems"].String()),
                    "the game-state file");

    // No `save` is given here, as it would replace the very save that is to be checked.
    Launch game(folder.Path(), {.seed = static_cast<std::uint64_t>(seed)});
    const Mosaro::LevelFiles level(1);
    requireOldOrNew(Pawlind::Utils::GetCurrentRubyMoney(), "the account's save");
    // A lost preference reads as 0, which fails, since at least one round was finished.
    requireOldOrNew(std::stoi(platform::DevicePreferences().GetString(kRoundKey, "0")),
                    "the preference file");
    requireOldOrNew(level.GetRecord(), "the level file");
    requireOldOrNew(level.LoadContinue().value_or(Mosaro::ContinueData{}).remainTime, "the continue file");
    drive::Monkey(game).Play(20);
    game.Quit();
}

}  // namespace

Trials KillTrials(double scale) {
    Trials trials;
    for (int seed = 0; seed < Scaled(kKills, scale); ++seed)
        trials.push_back({fmt::format("kill {}", seed), [=](Tally& tally) { KillAndRelaunch(seed, tally); }});
    return trials;
}

}  // namespace stress
