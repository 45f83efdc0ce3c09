#pragma once

#include <span>
#include <string_view>

namespace pictures {

// One launch of the game, and the screens that it passes.
struct Outing {
    std::string_view name;
    // A saved game of tests/play/saves; none for a new player.
    std::string_view save;
    // The driver's commands with semicolons between them, and these: "=name" takes a picture, "go STOP" goes
    // to a stop of the tour, "tour screens" or "tour play" takes a picture at each of its stops, and "pick"
    // takes tiles until the level ends.
    std::string_view script;
};

std::span<const Outing> Outings();

}  // namespace pictures
