/*
 * Keeps a list of payments in the player prefs as one string and moves each into the level files
 * once a save containing it has landed. The string is parsed afresh for each operation and written
 * back only when the list has changed, so no copy in memory can go stale. LevelFiles asks this
 * code whether a note exists, and FileSaved calls LevelFiles to write the marks. That circle ends
 * there, because the methods that write marks do not ask for notes.
 */
#include "tile/levels/paid_notes.h"

#include <algorithm>
#include <vector>

#include "core/defs/config.h"
#include "core/defs/string_define.h"
#include "core/store/player_prefs_helper.h"
#include "platform/format.h"
#include "platform/json.h"
#include "tile/levels/level_files.h"

namespace Mosaro::PaidNotes {
namespace {

using Pawlind::PlayerPrefsHelper;
using Pawlind::StringDefine::TILE_PAID_UNFILED;

// Stands for the piece where a goal has its loot type.
constexpr int kPiece = 0;
// Part of the stored format: with another text, piece notes already stored would be dropped as
// damaged.
constexpr char kPieceText[] = "piece";

// Written "3:25" for the goal of type 25 on level 3, and "3:piece" for its piece, joined by "|".
struct Note {
    int level = 0;
    int what = kPiece;
    bool operator==(const Note&) const = default;
};

// Accepts exactly two parts, a level from 1 to LEVEL_TILE and either the piece or a loot type.
// "3:0" is refused although kPiece is 0, so a piece can be noted only by its word, and no goal can
// be mistaken for one.
std::optional<Note> ReadNote(const std::string& text) {
    const std::vector<std::string> parts = platform::Split(text, ':');
    if (parts.size() != 2) return std::nullopt;
    const std::optional<int> level = platform::ParseInt(parts[0]);
    if (!level || *level < 1 || *level > Pawlind::Config::LEVEL_TILE) return std::nullopt;
    if (parts[1] == kPieceText) return Note{*level, kPiece};
    const std::optional<int> type = platform::ParseInt(parts[1]);
    if (!type || *type < kFirstLootType || *type >= kTileTypeCount) return std::nullopt;
    return Note{*level, *type};
}

// A damaged entry is left out.
std::vector<Note> ReadNotes(const std::string& text) {
    std::vector<Note> notes;
    for (const std::string& entry : platform::Split(text, '|')) {
        const std::optional<Note> note = ReadNote(entry);
        // Repeated entries are dropped too, which lets the callers treat the list as a set.
        if (note && std::ranges::find(notes, *note) == notes.end()) notes.push_back(*note);
    }
    return notes;
}

std::vector<Note> Stored() {
    return ReadNotes(PlayerPrefsHelper::GetString(TILE_PAID_UNFILED));
}

void Store(const std::vector<Note>& notes) {
    // An empty list removes the key instead of storing an empty text, which keeps the quick test
    // in Has useful.
    if (notes.empty()) return PlayerPrefsHelper::DeleteKey(TILE_PAID_UNFILED);
    std::vector<std::string> entries;
    for (const Note& note : notes) {
        entries.push_back(std::to_string(note.level) + ":" +
                          (note.what == kPiece ? std::string(kPieceText) : std::to_string(note.what)));
    }
    PlayerPrefsHelper::SetString(TILE_PAID_UNFILED, platform::Join(entries, "|"));
}

// Noting the same payment twice leaves one note.
void Add(const Note& note) {
    std::vector<Note> notes = Stored();
    if (std::ranges::find(notes, note) != notes.end()) return;
    notes.push_back(note);
    Store(notes);
}

bool Has(const Note& note) {
    // Most reads find the key absent.
    if (!PlayerPrefsHelper::HasKey(TILE_PAID_UNFILED)) return false;
    const std::vector<Note> notes = Stored();
    return std::ranges::find(notes, note) != notes.end();
}

// False when the file could not be written, so the note must stay.
bool File(const Note& note) {
    const LevelFiles files(note.level);
    return note.what == kPiece ? files.FilePiece() : files.FileGoal(note.what);
}

}  // namespace

void NoteGoal(int level, int type) {
    Add({level, type});
}

void NotePiece(int level) {
    Add({level, kPiece});
}

bool HasGoal(int level, int type) {
    return Has({level, type});
}

bool HasPiece(int level) {
    return Has({level, kPiece});
}

void ForgetPiece(int level) {
    std::vector<Note> notes = Stored();
    if (std::erase(notes, Note{level, kPiece}) > 0) Store(notes);
}

// Works on the notes present both in the landed save and in the current store. With "3:25|4:piece"
// landed and "3:25|5:piece" stored, only 3:25 is filed: 5:piece waits for a later save, and
// 4:piece has been forgotten since.
void FileSaved(const std::string& savedStore) {
    std::vector<Note> notes = Stored();
    if (notes.empty()) return;
    const std::optional<platform::JsonView> saved =
        platform::JsonView::TryParse(savedStore, "the saved store");
    const std::optional<platform::JsonView> text = saved ? saved->Find(TILE_PAID_UNFILED) : std::nullopt;
    if (!text || !text->IsString()) return;
    const std::vector<Note> landed = ReadNotes(text->String());
    const auto filed = [&](const Note& note) {
        // The order matters: File writes to disk, so it may run only for a note that has landed.
        // If it fails, the note stays and is tried again after another save.
        return std::ranges::find(landed, note) != landed.end() && File(note);
    };
    // The notes are removed after the files are marked. If the program stops in between, the next
    // run finds the marks in place, and filing them again changes nothing.
    if (std::erase_if(notes, filed) > 0) Store(notes);
}

}  // namespace Mosaro::PaidNotes
