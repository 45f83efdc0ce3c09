#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tile/levels/level_data.h"

namespace Mosaro {

/// The two files that the save folder keeps of one level: the level itself, with its goals and record,
/// and the play that was left or finished. What they say was paid counts together with the store's notes
/// of what they do not say yet (paid_notes.h).
class LevelFiles {
public:
    explicit LevelFiles(int level) : _level(level), _name(std::to_string(level) + ".json") {}

    std::string LevelPath() const;
    std::string ContinuePath() const;

    // A file that is damaged or gone is replaced by the packaged one.
    LevelData LoadLevel() const;
    // These change one key and leave the rest of the document as it is.
    void SaveRecordToOrigin(int time) const;
    // Writes that the goals of the type have been paid, once a save holding the payment has landed
    // (paid_notes.h). False when that could not be written.
    bool FileGoal(int type) const;
    bool HasRecord() const { return LoadLevel().record.has_value(); }
    // The best time in seconds; 0 when there is none.
    int GetRecord() const { return LoadLevel().record.value_or(0); }

    // None when the file is missing or damaged. Its goals are done as the level's are.
    std::optional<ContinueData> LoadContinue() const;
    void SaveContinue(const ContinueData& data) const;
    // Writes that the piece has been paid into the continue file, when there is one. False when that
    // could not be written.
    bool FilePiece() const;
    // Whether the level's piece has been paid: the continue file says so, or a note does until then.
    bool PiecePaid(const ContinueData& saved) const;
    bool IsFinished() const;
    // Forgets a play that was left. A finished level stays finished.
    void ClearLevelData() const;

private:
    platform::JsonView LoadLevelDocument() const;
    bool SetLevelKey(const std::string& key, const std::string& json) const;
    // As the file says.
    std::optional<ContinueData> ReadContinue() const;

    int _level;
    std::string _name;
};

}  // namespace Mosaro
