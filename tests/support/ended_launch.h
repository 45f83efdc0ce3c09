#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <functional>

#include "drive/driver.h"

namespace drive {

// Ends this process with no chance to save, as a crash would, once the driver has taken `lastStep` steps.
inline void EndAtStep(Driver& driver, int lastStep) {
    driver.stepped.Connect([lastStep, steps = 0]() mutable {
        if (++steps == lastStep) _exit(0);
    });
}

// Runs `launch` in a child process, which ends when it returns or where `EndAtStep` ends it, and expects
// that to have gone well.
inline void LaunchAndEnd(const std::function<void()>& launch) {
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        try {
            launch();
            _exit(0);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "the first launch failed: %s\n", error.what());
            _exit(2);
        }
    }
    int status = 0;
    ASSERT_EQ(waitpid(game, &status, 0), game);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace drive
