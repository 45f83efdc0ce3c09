#pragma once

#include <sys/types.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/graphics/bitmap.h"

namespace bench {

constexpr platform::PixelSize kWindow{540, 960};

// The processor time that the calling thread has used. Other programs hardly change it.
double ThreadSeconds();
// The same for all the threads of this process.
double ProcessSeconds();
// A line of this process's status, such as "VmRSS", in MiB.
double Mebibytes(std::string_view line);

// Another program, which is ended with this object.
class Program {
public:
    explicit Program(std::vector<std::string> command);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    // Waits for it to end by itself. Throws if it failed.
    void Finish();
    // The processor time of all its threads, and of its first alone.
    double Seconds() const;
    double MainThreadSeconds() const;

private:
    std::string _name;
    pid_t _id = 0;
};

// An X server of the window's size with no monitor, on which windows open for as long as it lasts.
class VirtualScreen {
public:
    VirtualScreen();
    ~VirtualScreen();

    // What it shows at this moment, row by row from the top, as 0x??RRGGBB.
    std::span<const uint32_t> Pixels() const;

private:
    platform::TempFolder _folder;
    Program _server;
    std::span<char> _file;
};

}  // namespace bench
