#pragma once

#include <cstdint>
#include <memory>

namespace platform {

// Has OpenGL count the fragments that it shades, for measuring. It needs SDL's drawing flushed first.
class FragmentCounter {
public:
    // Throws when this OpenGL cannot count them.
    FragmentCounter();
    FragmentCounter(const FragmentCounter&) = delete;
    FragmentCounter& operator=(const FragmentCounter&) = delete;
    ~FragmentCounter();

    void Begin();
    // The fragments shaded since `Begin`.
    uint64_t End();

private:
    struct Gl;

    std::unique_ptr<const Gl> _gl;
    unsigned _query = 0;
};

}  // namespace platform
