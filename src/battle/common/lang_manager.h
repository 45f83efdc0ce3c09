#pragma once

#include <string>
#include <string_view>

/// The built-in English texts of the battle mode.
namespace battle::LangManager {

/// The text of a key, or the key itself when it has none.
std::string Get(std::string_view key);

}  // namespace battle::LangManager
