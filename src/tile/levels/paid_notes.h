#pragma once

#include <string>

// What the tile puzzle has paid and its files do not say yet: a goal's reward, or a level's piece.
//
// A payment goes into the store, which reaches the backend only by a cloud save, while the files beside
// it are written at once. So a payment is noted in the store with it, and its mark in the files is
// written only once a save that holds the note has reached the backend; until then the note counts as the
// mark. After a crash the files say paid only of what the restored store holds, and a note that never
// reached the backend went with its payment, so that goal or piece is paid again.
namespace Mosaro::PaidNotes {

void NoteGoal(int level, int type);
void NotePiece(int level);
bool HasGoal(int level, int type);
bool HasPiece(int level);
// For a level whose continue file is deleted, which forgets that its piece was paid.
void ForgetPiece(int level);

// Marks the files with those notes of a save that has reached the backend which the store still holds,
// and forgets them.
void FileSaved(const std::string& savedStore);

}  // namespace Mosaro::PaidNotes
