#pragma once

#include <stdexcept>

namespace platform {

// Packaged data is missing or broken. The message is one line naming the file and the entry.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
