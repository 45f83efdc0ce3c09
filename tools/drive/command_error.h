#pragma once

#include <stdexcept>

namespace drive {

// A command could not be carried out, or what it asserts is not so.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace drive
