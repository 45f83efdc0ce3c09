#pragma once

#include <string>

namespace engine {
class Node;
}

namespace account {

// Has the next title tell the player that the accounts file could not be used, and that its accounts are
// kept in the file `keptAs`. A new file has no such accounts, so the player would think them gone.
void NoteAccountsSetAside(const std::string& keptAs);

// Over the title, the notice of a file set aside, once: the first title after it happened.
void BuildSetAsideNotice(engine::Node& canvas);

}  // namespace account
