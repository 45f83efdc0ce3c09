/*
 * Keeps a level's two saved files and combines what they say with the paid notes. Every access to
 * the level file passes through LoadLevelDocument, which puts the packaged level in place of one
 * that cannot be read. The public loaders add the notes to the marks in the files, whereas
 * FileGoal and FilePiece work on the bare files, since their task is to write down what so far
 * only a note says.
 */
#include "tile/levels/level_files.h"

#include <algorithm>

#include "core/store/save_system.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/log.h"
#include "tile/levels/paid_notes.h"

namespace Mosaro {

namespace SaveSystem = Pawlind::SaveSystem;
using platform::JsonView;

std::string LevelFiles::LevelPath() const {
    return SaveSystem::TILE_ORIGIN() + _name;
}

std::string LevelFiles::ContinuePath() const {
    return SaveSystem::TILE_CONTINUE() + _name;
}

JsonView LevelFiles::LoadLevelDocument() const {
    try {
        JsonView document = JsonView::Parse(SaveSystem::Load(LevelPath()).value_or(""), LevelPath());
        // Called only for its checks: a document that parses but cannot be played throws here and
        // is replaced as well. The document itself is returned, so that SetLevelKey can keep keys
        // that LevelData does not hold.
        LevelData::Read(document);
        return document;
    } catch (const platform::AssetError& error) {
        platform::LogWarning("Restoring a tile level: {}", error.what());
    }
    JsonView packaged = JsonView::LoadAsset("tile_levels/" + _name);
    SaveSystem::Save(LevelPath(), packaged.Dump());
    return packaged;
}

LevelData LevelFiles::LoadLevel() const {
    LevelData level = LevelData::Read(LoadLevelDocument());
    for (Goal& goal : level.items) goal.isDone = goal.isDone || PaidNotes::HasGoal(_level, goal.type);
    return level;
}

// Rebuilds the document member by member in its old order and appends the key if it was absent, as
// with a first record. The json argument is inserted as it stands, so it must already be valid
// JSON.
bool LevelFiles::SetLevelKey(const std::string& key, const std::string& json) const {
    std::vector<std::string> members;
    bool found = false;
    for (const auto& [name, value] : LoadLevelDocument().Members()) {
        found = found || name == key;
        members.push_back(platform::JsonQuote(name) + ":" + (name == key ? json : value.Dump()));
    }
    if (!found) members.push_back(platform::JsonQuote(key) + ":" + json);
    return SaveSystem::Save(LevelPath(), "{" + platform::Join(members, ",") + "}");
}

bool LevelFiles::FileGoal(int type) const {
    // Reads the file without the notes. LoadLevel would show a noted goal as done already, nothing
    // would seem changed, and the note would be dropped with no mark written.
    std::vector<Goal> goals = LevelData::Read(LoadLevelDocument()).items;
    bool changed = false;
    for (Goal& goal : goals) {
        changed = changed || (goal.type == type && !goal.isDone);
        goal.isDone = goal.isDone || goal.type == type;
    }
    return !changed || SetLevelKey("items", GoalsToJson(goals));
}

// Does not compare the time with the record already there, so the caller must decide whether it is
// better.
void LevelFiles::SaveRecordToOrigin(int time) const {
    SetLevelKey("record", std::to_string(time));
}

std::optional<ContinueData> LevelFiles::ReadContinue() const {
    const std::optional<std::string> text = SaveSystem::Load(ContinuePath());
    if (!text) return std::nullopt;
    ContinueData data;
    try {
        data = ContinueData::Read(JsonView::Parse(*text, ContinuePath()));
    } catch (const platform::AssetError& error) {
        platform::LogWarning("Ignoring a saved tile level: {}", error.what());
        return std::nullopt;
    }
    return data;
}

std::optional<ContinueData> LevelFiles::LoadContinue() const {
    std::optional<ContinueData> data = ReadContinue();
    if (!data) return data;
    // A goal may have been paid since this file was written, and must not be paid again; and one that the
    // file was left with as done may have been paid only in a store that never reached the backend.
    const std::vector<Goal> level = LoadLevel().items;
    // Goals are matched by type, not by place. The mark is replaced, not added to: if the file has
    // type 25 done and the level does not, it becomes open again.
    for (Goal& goal : data->items) {
        goal.isDone = std::ranges::any_of(
            level, [&](const Goal& paid) { return paid.isDone && paid.type == goal.type; });
    }
    return data;
}

void LevelFiles::SaveContinue(const ContinueData& data) const {
    SaveSystem::Save(ContinuePath(), data.ToJson());
}

bool LevelFiles::FilePiece() const {
    // Uses the file's own goal marks, because LoadContinue would let marks known only from notes
    // be written back with the piece. With no readable file there is nothing to mark, which counts
    // as success.
    std::optional<ContinueData> data = ReadContinue();
    if (!data || data->rewarded) return true;
    data->rewarded = true;
    return SaveSystem::Save(ContinuePath(), data->ToJson());
}

bool LevelFiles::PiecePaid(const ContinueData& saved) const {
    return saved.rewarded || PaidNotes::HasPiece(_level);
}

bool LevelFiles::IsFinished() const {
    const std::optional<ContinueData> saved = LoadContinue();
    return saved && saved->complete == kFinished;
}

void LevelFiles::ClearLevelData() const {
    // A finished play keeps both its file and its note, so its piece still counts as paid.
    if (IsFinished()) return;
    platform::DeleteFile(ContinuePath());
    // As the file would have, had the piece been written into it already.
    PaidNotes::ForgetPiece(_level);
}

}  // namespace Mosaro
