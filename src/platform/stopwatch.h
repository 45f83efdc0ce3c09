#pragma once

namespace platform {

// Measures how long the machine takes over some work. Nothing that decides the game may depend on it.
class Stopwatch {
public:
    Stopwatch();
    double Seconds() const;

private:
    double _start;
};

}  // namespace platform
