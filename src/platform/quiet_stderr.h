#pragma once

#include <fcntl.h>

#include "platform/descriptor.h"

namespace platform {

// Discards standard error while it lives. Looking for a screen or a sound card that is not there makes
// the system's libraries print pages that would bury our own one line.
class QuietStderr {
public:
    QuietStderr() {
        const Descriptor nowhere(open("/dev/null", O_WRONLY | O_CLOEXEC));
        if (_saved.IsOpen()) dup2(nowhere.Number(), STDERR_FILENO);
    }
    ~QuietStderr() { dup2(_saved.Number(), STDERR_FILENO); }

private:
    Descriptor _saved{fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)};
};

}  // namespace platform
